// Tests of the window opened on a week that the command line asks for
// ("--date", "--today"), through the calls main.cpp makes: read the
// command line, create the form, open it on the start date, show it. Runs
// on the offscreen platform.

#include <QApplication>
#include <QItemSelectionModel>
#include <QtTest>
#include <cstdint>
#include <string_view>
#include <vector>

#include "HangGuard.h"
#include "cli/CommandLine.h"
#include "ui/Unit1.h"
#include "widgets/TApplication.h"

Q_DECLARE_METATYPE(weekcal::CivilDate)

using namespace weekcal;

namespace {

constexpr CivilDate kToday{2026, 12, 16};

// What a form shows of its selection: the three values and captions, and
// each day cell's text and description.
struct Shown {
    std::vector<std::int32_t> Tags;
    QStringList Captions;
    QStringList Row;
    QStringList Descriptions;

    friend bool operator==(const Shown&, const Shown&) = default;
};

Shown ShownBy(const TForm1& form) {
    Shown shown;
    for (const TEdit* edit : {form.Edt_Year, form.Edt_Month, form.Edt_Week}) {
        shown.Tags.push_back(edit->Tag());
        shown.Captions << edit->text();
    }
    for (int col = 1; col <= 7; ++col) {
        shown.Row << form.StringGrid1->Cell(col, 1);
        shown.Descriptions
            << form.StringGrid1->item(1, col)->data(Qt::AccessibleDescriptionRole).toString();
    }
    return shown;
}

char* toString(const Shown& shown) {
    QStringList tags;
    for (const std::int32_t tag : shown.Tags) tags << QString::number(tag);
    return qstrdup(qPrintable(tags.join(',') + " | " + shown.Captions.join(',') + " | " +
                              shown.Row.join(' ') + " | " + shown.Descriptions.join(',')));
}

// Steps a form from its start (2008, 12, 1) to a selection with its
// buttons' handlers, as a user would, then shows it with Dispaly.
void StepByHand(TForm1& form, std::int32_t year, std::int32_t month, std::int32_t week) {
    while (form.Edt_Year->Tag() < year) form.Btn_YearNextClick(nullptr);
    while (form.Edt_Year->Tag() > year) form.Btn_YearPreClick(nullptr);
    while (form.Edt_Month->Tag() != month) form.Btn_MonthPreClick(nullptr);
    while (form.Edt_Week->Tag() != week) form.Btn_WeekNextClick(nullptr);
    form.Button1Click(nullptr);
}

// main.cpp's path: the command line read, the form created, its start
// date read with the application's clock, the form opened on that date
// (when there is one) and shown. Returns the error line of the start date.
std::string OpenAsMainDoes(const std::vector<std::string_view>& arguments) {
    std::vector<std::string_view> withName{"weekcal"};
    withName.insert(withName.end(), arguments.begin(), arguments.end());
    const CommandLine commandLine = ReadCommandLine(withName);
    if (commandLine.Do != CommandLine::Action::Open) qFatal("not a command line that opens");
    Application->CreateForm(Form1);
    const IsoDateReading start = StartDate(commandLine, Application->Today());
    if (start.Date) Form1->OpenOnDate(*start.Date);
    Form1->show();
    if (!QTest::qWaitForWindowActive(Form1, kHangGuardMs)) qFatal("the window did not show");
    return start.Error;
}

QList<QModelIndex> SelectedCells() {
    return Form1->StringGrid1->selectionModel()->selectedIndexes();
}

}  // namespace

class StartDateTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        Application->SetErrorPresenter([](const QString&, const QString& text) {
            QFAIL(qPrintable(QStringLiteral("error box: ") + text));
        });
        Application->SetClock([] { return kToday; });
    }

    void cleanup() {
        delete Form1;
        Form1 = nullptr;
    }

    // The window opens on the selection that shows the date, its row
    // filled, the date's own cell current and focused. The ends of the
    // shown years are among the dates.
    void opensOnTheDate_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("AfterWeek5")
            << QStringList{"--date", "2026-08-30"} << QStringList{"2026년", " 9월", "1주"}
            << QStringList{"30", "31", "01", "02", "03", "04", "05"} << 1;
        QTest::newRow("IntoNextYear")
            << QStringList{"--date=2023-12-31"} << QStringList{"2024년", " 1월", "1주"}
            << QStringList{"31", "01", "02", "03", "04", "05", "06"} << 1;
        QTest::newRow("MidMonth") << QStringList{"-platform", "offscreen", "--date", "2008-12-10"}
                                  << QStringList{"2008년", "12월", "2주"}
                                  << QStringList{"07", "08", "09", "10", "11", "12", "13"} << 4;
        QTest::newRow("FirstShownDay")
            << QStringList{"--date", "0100-01-01"} << QStringList{" 100년", " 1월", "1주"}
            << QStringList{"27", "28", "29", "30", "31", "01", "02"} << 6;
        QTest::newRow("LastShownDay")
            << QStringList{"--date", "9999-12-31"} << QStringList{"9999년", "12월", "5주"}
            << QStringList{"26", "27", "28", "29", "30", "31", "01"} << 6;
        QTest::newRow("Today") << QStringList{"--today"} << QStringList{"2026년", "12월", "3주"}
                               << QStringList{"13", "14", "15", "16", "17", "18", "19"} << 4;
    }
    void opensOnTheDate() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, row);
        QFETCH(int, column);
        std::vector<QByteArray> storage;
        std::vector<std::string_view> views;
        for (const QString& argument : arguments) storage.push_back(argument.toUtf8());
        for (const QByteArray& argument : storage) views.emplace_back(argument.constData());
        QCOMPARE(OpenAsMainDoes(views), std::string());

        const Shown shown = ShownBy(*Form1);
        QCOMPARE(shown.Captions, captions);
        QCOMPARE(shown.Row, row);
        TStringGrid* grid = Form1->StringGrid1;
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(grid->currentColumn(), column);
        QCOMPARE(SelectedCells(), QList<QModelIndex>{grid->currentIndex()});

        // The same as a user who stepped there and pressed Dispaly, and so
        // after one more step too.
        TForm1* byHand = nullptr;
        Application->CreateForm(byHand);
        std::unique_ptr<TForm1> owner(byHand);
        StepByHand(*byHand, shown.Tags[0], shown.Tags[1], shown.Tags[2]);
        QCOMPARE(ShownBy(*byHand), shown);
        Form1->Btn_WeekNextClick(nullptr);
        byHand->Btn_WeekNextClick(nullptr);
        QCOMPARE(ShownBy(*byHand), ShownBy(*Form1));
    }

    // "--today" reads the application's clock.
    void todayFollowsTheClock_data() {
        QTest::addColumn<CivilDate>("today");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("column");
        QTest::newRow("LastDayOfAugust")
            << CivilDate{2026, 8, 31} << QStringList{"2026년", " 9월", "1주"} << 2;
        QTest::newRow("LeapDay") << CivilDate{2028, 2, 29} << QStringList{"2028년", " 2월", "5주"}
                                 << 3;
    }
    void todayFollowsTheClock() {
        QFETCH(CivilDate, today);
        QFETCH(QStringList, captions);
        QFETCH(int, column);
        Application->SetClock([today] { return today; });
        QCOMPARE(OpenAsMainDoes({"--today"}), std::string());
        QCOMPARE(ShownBy(*Form1).Captions, captions);
        QCOMPARE(Form1->StringGrid1->currentColumn(), column);
    }

    // A clock outside the shown years: the error line, and the window as
    // without an option.
    void todayThatCannotBeShown() {
        Application->SetClock([] { return CivilDate{99, 12, 31}; });
        QCOMPARE(OpenAsMainDoes({"--today"}),
                 std::string("weekcal: cannot show today's date '0099-12-31': years below 100 are "
                             "read as two-digit years; weekcal shows years 100 to 9999\n"));
        QCOMPARE(ShownBy(*Form1).Captions, (QStringList{"2008년", "12월", "1주"}));
        QCOMPARE(ShownBy(*Form1).Row, QStringList(7, QString()));
    }

    // Without an option the window opens as it always has: December 2008,
    // week 1, an empty row, the first day cell current.
    void noOptionNoChange() {
        QCOMPARE(OpenAsMainDoes({"-platform", "offscreen"}), std::string());
        const Shown shown = ShownBy(*Form1);
        QCOMPARE(shown.Tags, (std::vector<std::int32_t>{2008, 12, 1}));
        QCOMPARE(shown.Captions, (QStringList{"2008년", "12월", "1주"}));
        QCOMPARE(shown.Row, QStringList(7, QString()));
        QCOMPARE(shown.Descriptions, QStringList(7, QString()));
        QCOMPARE(Form1->StringGrid1->currentColumn(), 1);
        QCOMPARE(Form1->StringGrid1->currentRow(), 1);
    }
};

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    StartDateTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "StartDateTest.moc"
