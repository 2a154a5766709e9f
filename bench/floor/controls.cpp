// A second floor: the same bare window holding the toolkit's own controls of
// weekcal's window in its layout (a table of 8 x 2 cells with the headings,
// three read-only line edits, seven push buttons), built with Qt alone. Set
// against weekcal, it shows what weekcal's own code costs over the toolkit
// controls it needs; set against the bare floor, what those controls cost.

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFont(QFont(QStringLiteral("Sans Serif"), 8));
    window.resize(468, 191);

    auto* table = new QTableWidget(&window);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setGeometry(24, 72, 417, 97);
    table->horizontalHeader()->setDefaultSectionSize(49);
    table->verticalHeader()->setDefaultSectionSize(25);
    table->setColumnCount(8);
    table->setRowCount(2);
    const QStringList headings{QStringLiteral("요일"), QStringLiteral("일"), QStringLiteral("월"),
                               QStringLiteral("화"),   QStringLiteral("수"), QStringLiteral("목"),
                               QStringLiteral("금"),   QStringLiteral("토")};
    for (int col = 0; col < 8; ++col) {
        table->setItem(0, col, new QTableWidgetItem(headings[col]));
        table->setItem(1, col, new QTableWidgetItem(col == 0 ? QStringLiteral("날짜") : QString()));
    }

    const auto edit = [&](int x, int width, const QString& text) {
        auto* line = new QLineEdit(text, &window);
        line->setReadOnly(true);
        line->setGeometry(x, 48, width, 21);
    };
    edit(44, 54, QStringLiteral("2008년"));
    edit(160, 33, QStringLiteral("12월"));
    edit(256, 33, QStringLiteral("1주"));
    const auto button = [&](int x, int y, int width, int height, const QString& text) {
        auto* push = new QPushButton(text, &window);
        push->setGeometry(x, y, width, height);
    };
    for (const int x : {24, 140, 236}) button(x, 48, 20, 21, QStringLiteral("<<"));
    for (const int x : {100, 195, 290}) button(x, 48, 20, 21, QStringLiteral(">>"));
    button(360, 44, 75, 25, QStringLiteral("Dispaly"));

    table->setFocus();
    window.show();
    return QApplication::exec();
}
