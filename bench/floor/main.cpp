// The floor that weekcal's start-up is measured against: the least a Qt
// Widgets program of the same kind must do. One top-level window with
// weekcal's client size, font and a line of Hangul text, and nothing else.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFont(QFont(QStringLiteral("Sans Serif"), 8));
    window.resize(468, 191);
    QLabel label(QStringLiteral("일 월 화 수 목 금 토"), &window);
    label.move(24, 48);
    window.show();
    return QApplication::exec();
}
