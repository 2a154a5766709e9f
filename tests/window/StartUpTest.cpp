// Tests of what start-up decides from the machine it runs on: whether
// there is a display to open, where the window goes on the screen, the
// language of Qt's own texts and the faces of the window's text. Runs on
// the offscreen platform; ctest runs it also under a Korean locale and on
// a small screen at scales 1, 1.5 and 2.

#include <sys/resource.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>
#include <csignal>

#include "HangGuard.h"
#include "cli/DisplayCheck.h"
#include "cli/HelpText.h"
#include "korean/HolidayCalendar.h"
#include "korean/YearListing.h"
#include "ui/Unit1.h"
#include "widgets/TApplication.h"

using namespace weekcal;

namespace {

bool UnderKoreanLocale() {
    return QLocale().language() == QLocale::Korean;
}

// A menu entry or button text without its mnemonic ("&Copy", "복사(&C)")
// and without the shortcut shown after a tab.
QString Plain(QString text) {
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

QStringList ContextMenuOfAnEdit() {
    auto* edit = Form1->findChild<QLineEdit*>(QStringLiteral("Edt_Year"));
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) entries << Plain(action->text());
    }
    return entries;
}

// The text of the real error box's one button.
QString ErrorBoxButton() {
    QString text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        text = Plain(box->buttons().value(0)->text());
        box->accept();
    });
    TApplication::MessageBoxPresenter(QStringLiteral("weekcal"), QStringLiteral("text."));
    return text;
}

// The family of the font each character of `text` is drawn with, as laid
// out in `font`.
QStringList FacesOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (int i = 0; i < text.size(); ++i) {
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        faces << (runs.isEmpty() ? QString() : runs.first().rawFont().familyName());
    }
    return faces;
}

// Runs the built program with `environment` only (PATH and HOME added, and
// XDG_CONFIG_HOME an empty folder of its own unless `environment` names
// one, so that no holiday file of the machine's user is read) in an empty
// directory with core dumps allowed as far as the hard limit lets; waits
// for it to end.
// `outputFile`, when given, takes the standard output in place of a pipe.
struct Run {
    int Status = -1;
    QProcess::ExitStatus Exit = QProcess::CrashExit;
    QByteArray Output;
    QByteArray Error;
    QStringList FilesLeft;
};

Run RunProgram(const QStringList& arguments, const QStringList& environment,
               const QString& outputFile = QString()) {
    QTemporaryDir directory;
    QTemporaryDir config;
    QProcess program;
    program.setWorkingDirectory(directory.path());
    if (!outputFile.isEmpty()) program.setStandardOutputFile(outputFile);
    QStringList variables = environment;
    variables << "PATH=" + qEnvironmentVariable("PATH") << "HOME=" + QDir::homePath();
    if (variables.filter(QRegularExpression("^XDG_CONFIG_HOME=")).isEmpty()) {
        variables << "XDG_CONFIG_HOME=" + config.path();
    }
    program.setEnvironment(variables);
    program.setChildProcessModifier([] {
        rlimit limit{};
        if (getrlimit(RLIMIT_CORE, &limit) == 0) {
            limit.rlim_cur = limit.rlim_max;
            setrlimit(RLIMIT_CORE, &limit);
        }
    });
    program.start(QStringLiteral(WEEKCAL_PROGRAM), arguments);
    Run run;
    if (!program.waitForFinished(kHangGuardMs)) return run;
    run.Status = program.exitCode();
    run.Exit = program.exitStatus();
    run.Output = program.readAllStandardOutput();
    run.Error = program.readAllStandardError();
    run.FilesLeft = QDir(directory.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    return run;
}

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        Application->CreateForm(Form1);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1, kHangGuardMs));
    }

    void cleanup() {
        delete Form1;
        Form1 = nullptr;
    }

    // Qt's platform choice, and what each needs to open a display.
    void displayNeededByThePlatformChoice_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("qtQpaPlatform");
        QTest::addColumn<QStringList>("set");
        QTest::addColumn<QString>("missing");
        const QString none = QStringLiteral("<unset>");
        const QStringList nothing;
        QTest::newRow("DefaultWithNothing")
            << nothing << none << nothing << "DISPLAY and WAYLAND_DISPLAY are not set";
        QTest::newRow("DefaultWithX") << nothing << none << QStringList{"DISPLAY"} << "";
        QTest::newRow("DefaultWithWayland")
            << nothing << none << QStringList{"WAYLAND_DISPLAY"} << "";
        QTest::newRow("EmptyVariableIsDefault")
            << nothing << "" << nothing << "DISPLAY and WAYLAND_DISPLAY are not set";
        QTest::newRow("Offscreen") << nothing << "offscreen" << nothing << "";
        QTest::newRow("OffscreenWithOptions")
            << nothing << "offscreen:configfile=/tmp/screens.json" << nothing << "";
        QTest::newRow("Minimal") << nothing << "minimal" << nothing << "";
        QTest::newRow("Vnc") << nothing << "vnc" << nothing << "";
        QTest::newRow("XWithoutDisplay") << nothing << "xcb" << nothing << "DISPLAY is not set";
        QTest::newRow("XWithOnlyWayland")
            << nothing << "xcb" << QStringList{"WAYLAND_DISPLAY"} << "DISPLAY is not set";
        QTest::newRow("XWithDisplay") << nothing << "xcb" << QStringList{"DISPLAY"} << "";
        QTest::newRow("WaylandWithoutDisplay")
            << nothing << "wayland" << QStringList{"DISPLAY"} << "WAYLAND_DISPLAY is not set";
        QTest::newRow("WaylandEglWithDisplay")
            << nothing << "wayland-egl" << QStringList{"WAYLAND_DISPLAY"} << "";
        QTest::newRow("WaylandWithSocket")
            << nothing << "wayland" << QStringList{"WAYLAND_SOCKET"} << "";
        QTest::newRow("ListWithNeither")
            << nothing << "wayland;xcb" << nothing << "WAYLAND_DISPLAY and DISPLAY are not set";
        QTest::newRow("ListWithX") << nothing << "wayland;xcb" << QStringList{"DISPLAY"} << "";
        QTest::newRow("ListEndingInOffscreen") << nothing << "xcb;offscreen" << nothing << "";
        QTest::newRow("ListRepeatingX")
            << nothing << "xcb:nograb;xcb" << nothing << "DISPLAY is not set";
        QTest::newRow("ArgumentOverVariable")
            << QStringList{"-platform", "offscreen"} << "xcb" << nothing << "";
        QTest::newRow("DoubleDashArgument")
            << QStringList{"--platform", "offscreen"} << none << nothing << "";
        QTest::newRow("ArgumentNeedingX")
            << QStringList{"-platform", "xcb"} << "offscreen" << nothing << "DISPLAY is not set";
        QTest::newRow("LastArgumentWins")
            << QStringList{"-platform", "offscreen", "-platform", "xcb"} << none << nothing
            << "DISPLAY is not set";
        QTest::newRow("PlatformWithoutValue") << QStringList{"-platform"} << none << nothing
                                              << "DISPLAY and WAYLAND_DISPLAY are not set";
        QTest::newRow("DisplayArgumentForX")
            << QStringList{"-display", ":3"} << "xcb" << nothing << "";
        QTest::newRow("DisplayArgumentIsNotWayland") << QStringList{"-display", ":3"} << "wayland"
                                                     << nothing << "WAYLAND_DISPLAY is not set";
        QTest::newRow("OtherArguments") << QStringList{"-style", "fusion", "x"} << none << nothing
                                        << "DISPLAY and WAYLAND_DISPLAY are not set";
    }
    void displayNeededByThePlatformChoice() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, qtQpaPlatform);
        QFETCH(QStringList, set);
        QFETCH(QString, missing);
        std::vector<QByteArray> storage{QByteArray("weekcal")};
        for (const QString& argument : arguments) storage.push_back(argument.toUtf8());
        std::vector<const char*> argv;
        for (const QByteArray& argument : storage) argv.push_back(argument.constData());
        const QByteArray variable = qtQpaPlatform.toUtf8();
        const PlatformChoice choice = ReadPlatformChoice(
            int(argv.size()), argv.data(), qtQpaPlatform == "<unset>" ? nullptr : variable.data());
        const std::string found =
            MissingDisplay(choice, [&](const char* name) { return set.contains(name); });
        QCOMPARE(QString::fromStdString(found), missing);
    }

    // With nothing to open, the program says so in one line and ends with
    // status 1: no abort and no core file.
    void noDisplayEndsWithOneLineAndStatusOne() {
        const Run run = RunProgram({}, {});
        QCOMPARE(run.Exit, QProcess::NormalExit);
        QCOMPARE(run.Status, 1);
        QCOMPARE(run.Error, QByteArray("weekcal: cannot open a display (DISPLAY and "
                                       "WAYLAND_DISPLAY are not set)\n"));
        QCOMPARE(run.FilesLeft, QStringList());

        const Run x = RunProgram({}, {"QT_QPA_PLATFORM=xcb"});
        QCOMPARE(x.Status, 1);
        QCOMPARE(x.Error, QByteArray("weekcal: cannot open a display (DISPLAY is not set)\n"));
        QCOMPARE(x.FilesLeft, QStringList());
    }

    // The command line is answered before the display check: with neither
    // DISPLAY nor WAYLAND_DISPLAY set, "--help" and "--version" print on
    // standard output and end with status 0, and a command line that
    // cannot be followed gets its lines on standard error and status 2.
    // The first of them counts; an argument that Qt takes as its option's
    // value goes to Qt, and so meets the display check.
    void ownOptionsNeedNoDisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("error");
        QTest::addColumn<int>("status");
        const QByteArray help = QByteArray::fromStdString(HelpText());
        const QByteArray version("weekcal " WEEKCAL_VERSION "\n");
        const QByteArray none;
        const QByteArray noDisplay(
            "weekcal: cannot open a display (DISPLAY and WAYLAND_DISPLAY are not set)\n");
        QTest::newRow("Help") << QStringList{"--help"} << help << none << 0;
        QTest::newRow("ShortHelp") << QStringList{"-h"} << help << none << 0;
        QTest::newRow("Version") << QStringList{"--version"} << version << none << 0;
        QTest::newRow("HelpFirst") << QStringList{"--help", "--version"} << help << none << 0;
        QTest::newRow("VersionFirst") << QStringList{"--version", "-h"} << version << none << 0;
        QTest::newRow("AfterQtOptions")
            << QStringList{"-platform", "xcb", "-reverse", "--version"} << version << none << 0;
        QTest::newRow("ValueOfQtOption")
            << QStringList{"-qwindowtitle", "--help"} << none << noDisplay << 1;
        QTest::newRow("ValueOfQtOptionWithTwoDashes")
            << QStringList{"--style", "--version"} << none << noDisplay << 1;
        // A value that looks like one of Qt's options is a value for the
        // display check too.
        QTest::newRow("TitleLooksLikePlatform")
            << QStringList{"-qwindowtitle", "-platform", "-style", "fusion"} << none << noDisplay
            << 1;
        QTest::newRow("TitleLooksLikeDisplay")
            << QStringList{"-qwindowtitle", "-display", "-qwindowgeometry", "100x100+0+0"} << none
            << noDisplay << 1;
        // A command line that cannot be followed is refused before the
        // display check: a date that cannot be shown in one line, a
        // command line written wrongly in two, the second pointing to
        // --help.
        const auto refused = [&](const char* name, const QStringList& arguments, const char* line) {
            QTest::newRow(name) << arguments << none << QByteArray(line) << 2;
        };
        const auto misused = [&](const char* name, const QStringList& arguments, const char* line) {
            QTest::newRow(name) << arguments << none
                                << QByteArray(line) + "Try 'weekcal --help' for more information.\n"
                                << 2;
        };
        refused("Malformed", {"--date", "2026/08/30"},
                "weekcal: invalid date '2026/08/30': write it as YYYY-MM-DD\n");
        refused("February30", {"--date", "2026-02-30"},
                "weekcal: invalid date '2026-02-30': February 2026 has 28 days\n");
        refused("Month13", {"--date=2026-13-01"},
                "weekcal: invalid date '2026-13-01': there is no month 13\n");
        refused("Year99", {"-platform", "xcb", "--date", "0099-12-31"},
                "weekcal: cannot show '0099-12-31': years below 100 are read as two-digit years; "
                "weekcal shows years 100 to 9999\n");
        refused("Year10000", {"--date", "10000-01-01"},
                "weekcal: cannot show '10000-01-01': weekcal shows years 100 to 9999\n");
        misused("BothOptions", {"--today", "--date", "2026-08-30"},
                "weekcal: give only one of --date and --today\n");
        misused("MissingValue", {"--date"},
                "weekcal: option '--date' needs a date, as in --date 2026-08-30\n");
        misused("UnknownOption", {"--bogus"}, "weekcal: unrecognized option '--bogus'\n");
        misused("TypoOfDate", {"--data", "2026-01-01"},
                "weekcal: unrecognized option '--data'; did you mean '--date'?\n");
        misused("NotWeekcalsOption", {"--versions"},
                "weekcal: unrecognized option '--versions'; did you mean '--version'?\n");
        misused("SingleDashHelp", {"-help"},
                "weekcal: unrecognized option '-help'; did you mean '--help'?\n");
        misused("BareDate", {"2026-12-16"},
                "weekcal: unexpected argument '2026-12-16'; to open on a date, write --date "
                "2026-12-16\n");
        misused("BareWordAfterQtOptions", {"-platform", "offscreen", "-reverse", "calendar"},
                "weekcal: unexpected argument 'calendar'\n");
        misused("QtOptionWithoutItsValue", {"-style"}, "weekcal: option '-style' needs a value\n");
        misused("ControlCharacters", {"\x1b]0;title\x07"},
                "weekcal: unexpected argument '\\x1b]0;title\\x07'\n");
        refused("HolidaysYear99", {"--holidays", "99"},
                "weekcal: cannot show year 99: years below 100 are read as two-digit years; "
                "weekcal shows years 100 to 9999\n");
        misused("HolidaysNotANumber", {"--holidays=abc"},
                "weekcal: invalid year 'abc': write it in digits, as in --holidays 2026\n");
        misused("HolidaysWithToday", {"--holidays", "2026", "--today"},
                "weekcal: give only one of --holidays, --almanac, --ics, --date and --today\n");
        refused("AlmanacYear10000", {"--almanac=10000"},
                "weekcal: cannot show year 10000: weekcal shows years 100 to 9999\n");
        misused("AlmanacWithHolidays", {"--almanac", "2026", "--holidays", "2026"},
                "weekcal: give only one of --holidays, --almanac, --ics, --date and --today\n");
        misused("TypoOfAlmanac", {"--almanc", "2026"},
                "weekcal: unrecognized option '--almanc'; did you mean '--almanac'?\n");
        refused("IcsFirstAfterLast", {"--ics", "2030-2020"},
                "weekcal: cannot export years 2030-2020: the first year comes after the last\n");
        misused("IcsUnknownKind", {"--ics=2027", "--only=mine,holiday"},
                "weekcal: invalid kind 'holiday' for --only; did you mean 'holidays'?\n");
        // A year with nothing in it lists nothing, and that is no error.
        QTest::newRow("AlmanacOfAnEmptyYear")
            << QStringList{"--almanac", "1300"} << none << none << 0;
        // A good date still needs a display.
        QTest::newRow("GoodDate") << QStringList{"--date", "2026-08-30"} << none << noDisplay << 1;
    }
    void ownOptionsNeedNoDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, error);
        QFETCH(int, status);
        const Run run = RunProgram(arguments, {});
        QCOMPARE(run.Exit, QProcess::NormalExit);
        QCOMPARE(run.Output, output);
        QCOMPARE(run.Error, error);
        QCOMPARE(run.Status, status);
        QCOMPARE(run.FilesLeft, QStringList());
    }

    // Text that cannot be written is an error, as in GNU programs: one line
    // on standard error and status 1.
    void unwrittenAnswerEndsWithStatusOne() {
        for (const QStringList& arguments :
             {QStringList{"--help"}, QStringList{"--version"}, QStringList{"--holidays", "2026"},
              QStringList{"--almanac", "2026"}, QStringList{"--ics", "2026"}}) {
            const Run run = RunProgram(arguments, {}, QStringLiteral("/dev/full"));
            QCOMPARE(run.Exit, QProcess::NormalExit);
            QCOMPARE(run.Error, QByteArray("weekcal: write error: No space left on device\n"));
            QCOMPARE(run.Status, 1);
        }
    }

    // "--ics" is answered without a display, with the user's own days, and
    // with SOURCE_DATE_EPOCH set the same days give the same bytes.
    void icsNeedsNoDisplayAndStampsWithSourceDateEpoch() {
        QTemporaryDir config;
        QVERIFY(QDir(config.path()).mkpath("weekcal"));
        QFile file(config.path() + "/weekcal/holidays.tsv");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("2026-12-24\t회사 휴무\n");
        file.close();
        const QStringList environment{"XDG_CONFIG_HOME=" + config.path(), "SOURCE_DATE_EPOCH=0"};
        const Run run = RunProgram({"--ics", "2026", "--only=mine"}, environment);
        QCOMPARE(run.Exit, QProcess::NormalExit);
        QCOMPARE(run.Error, QByteArray());
        QCOMPARE(run.Status, 0);
        QVERIFY2(run.Output.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"), run.Output);
        QVERIFY2(run.Output.contains("\r\nDTSTAMP:19700101T000000Z\r\nDTSTART;VALUE=DATE:"
                                     "20261224\r\nDTEND;VALUE=DATE:20261225\r\nSUMMARY:회사 휴무"
                                     "\r\nTRANSP:OPAQUE\r\nCATEGORIES:Holiday\r\n"),
                 run.Output);
        QCOMPARE(run.Output.count("BEGIN:VEVENT"), qsizetype{1});
        QCOMPARE(RunProgram({"--ics", "2026", "--only=mine"}, environment).Output, run.Output);
    }

    // A SOURCE_DATE_EPOCH that is no time is refused before anything is
    // written.
    void icsRefusesASourceDateEpochThatIsNoTime() {
        const Run run = RunProgram({"--ics", "2026"}, {"SOURCE_DATE_EPOCH=yesterday"});
        QCOMPARE(run.Exit, QProcess::NormalExit);
        QCOMPARE(run.Output, QByteArray());
        QCOMPARE(run.Error,
                 QByteArray("weekcal: SOURCE_DATE_EPOCH 'yesterday' is no time: write the "
                            "seconds since 1970-01-01 00:00 UTC in digits, at most "
                            "253402300799\n"));
        QCOMPARE(run.Status, 2);
    }

    // "--holidays YEAR" is answered without a display, with the user's own
    // days from holidays.tsv in XDG_CONFIG_HOME among the public holidays;
    // a bad line of the file gets one line on standard error, and the rest
    // of the file still counts. A yearly day marked 휴일 is a day off; an
    // anniversary is not listed.
    void holidaysNeedNoDisplayAndReadTheUsersFile() {
        QTemporaryDir config;
        QVERIFY(QDir(config.path()).mkpath("weekcal"));
        const QString path = config.path() + "/weekcal/holidays.tsv";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "# 회사\n2026-12-24\t회사 휴무\n2026-02-30\t없는 날\n음력 1950-08-13\t어머니 생신\n"
            "매년 12-23\t종무식\t휴일\n");
        file.close();
        const Run run = RunProgram({"--holidays", "2026"}, {"XDG_CONFIG_HOME=" + config.path()});
        QCOMPARE(run.Exit, QProcess::NormalExit);
        QCOMPARE(run.Error, "weekcal: " + path.toUtf8() +
                                ":3: invalid date '2026-02-30': February 2026 has 28 days\n");
        QVERIFY2(run.Output.contains(
                     "\n2026-10-09\t한글날\n2026-12-23\t종무식\n2026-12-24\t회사 휴무\n"),
                 run.Output.constData());
        QVERIFY(!run.Output.contains("어머니 생신"));
        const std::vector<Holiday> userDays{{DayNumberFromCivil(2026, 12, 24), "회사 휴무"},
                                            {DayNumberFromCivil(2026, 12, 23), "종무식"}};
        QCOMPARE(run.Output, QByteArray::fromStdString(
                                 HolidaysText(DaysOfYear(HolidayCalendar(userDays), 2026))));
        QCOMPARE(run.Status, 0);
        QCOMPARE(run.FilesLeft, QStringList());

        // Without the file: the public holidays alone, and not a word about it.
        QTemporaryDir empty;
        const Run plain = RunProgram({"--holidays=2026"}, {"XDG_CONFIG_HOME=" + empty.path()});
        QCOMPARE(plain.Error, QByteArray());
        QCOMPARE(plain.Output,
                 QByteArray::fromStdString(HolidaysText(DaysOfYear(HolidayCalendar(), 2026))));
        QCOMPARE(plain.Status, 0);
    }

    // "--almanac YEAR" is answered without a display, with the user's own
    // days from the same file as 내 휴일 lines and its yearly days as 내 기념일
    // lines, and the file's errors on standard error.
    void almanacNeedsNoDisplayAndReadsTheUsersFile() {
        QTemporaryDir config;
        QVERIFY(QDir(config.path()).mkpath("weekcal"));
        const QString path = config.path() + "/weekcal/holidays.tsv";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("2026-09-25\t가족 모임\n2026-02-30\t없는 날\n음력 1950-08-13\t어머니 생신\n");
        file.close();
        const Run run = RunProgram({"--almanac=2026"}, {"XDG_CONFIG_HOME=" + config.path()});
        QCOMPARE(run.Exit, QProcess::NormalExit);
        QCOMPARE(run.Error, "weekcal: " + path.toUtf8() +
                                ":2: invalid date '2026-02-30': February 2026 has 28 days\n");
        QVERIFY2(run.Output.contains("2026-09-25\t공휴일\t추석\n2026-09-25\t내 휴일\t가족 모임\n"),
                 run.Output.constData());
        QVERIFY2(run.Output.contains("2026-09-23\t내 기념일\t어머니 생신\n"),
                 run.Output.constData());
        const std::vector<Holiday> userDays{
            {DayNumberFromCivil(2026, 9, 25), "가족 모임"},
            {DayNumberFromCivil(2026, 9, 23), "어머니 생신", DayKind::UserAnniversary}};
        QCOMPARE(run.Output, QByteArray::fromStdString(
                                 AlmanacText(DaysOfYear(HolidayCalendar(userDays), 2026))));
        QCOMPARE(run.Status, 0);
        QCOMPARE(run.FilesLeft, QStringList());
    }

    // "--holidays" and "--almanac" read the calendar files (*.ics) of the
    // same folder: "--holidays" lists their days off only, "--almanac"
    // every event with its kind, a timed one at its local start; a file
    // that is no calendar is named on standard error and the rest counts.
    void holidaysAndAlmanacReadTheCalendarFiles() {
        QTemporaryDir config;
        QVERIFY(QDir(config.path()).mkpath("weekcal"));
        QFile calendar(config.path() + "/weekcal/mine.ics");
        QVERIFY(calendar.open(QIODevice::WriteOnly));
        calendar.write(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
            "BEGIN:VEVENT\r\nUID:off\r\nDTSTART;VALUE=DATE:20261224\r\nCATEGORIES:Holiday\r\n"
            "SUMMARY:회사 휴무\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:kept\r\nDTSTART;VALUE=DATE:20200314\r\nRRULE:FREQ=YEARLY\r\n"
            "SUMMARY:결혼기념일\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:timed\r\nDTSTART:20260310T013000Z\r\nSUMMARY:회의\r\n"
            "END:VEVENT\r\nEND:VCALENDAR\r\n");
        calendar.close();
        const QString bad = config.path() + "/weekcal/notes.ics";
        QFile notes(bad);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a calendar\n");
        notes.close();
        const QStringList environment{"XDG_CONFIG_HOME=" + config.path(), "TZ=KST-9"};
        const QByteArray error = "weekcal: " + bad.toUtf8() +
                                 ": not an iCalendar file (or a BEGIN line without its END)\n";

        const Run holidays = RunProgram({"--holidays", "2026"}, environment);
        QCOMPARE(holidays.Error, error);
        QVERIFY2(holidays.Output.contains("\n2026-12-24\t회사 휴무\n2026-12-25\t기독탄신일\n"),
                 holidays.Output.constData());
        QVERIFY(!holidays.Output.contains("결혼기념일"));
        QVERIFY(!holidays.Output.contains("회의"));
        QCOMPARE(holidays.Status, 0);

        const Run almanac = RunProgram({"--almanac=2026"}, environment);
        QCOMPARE(almanac.Error, error);
        for (const char* line :
             {"\n2026-03-10\t내 일정\t10:30 회의\n", "\n2026-03-14\t내 기념일\t결혼기념일\n",
              "\n2026-12-24\t내 휴일\t회사 휴무\n"}) {
            QVERIFY2(almanac.Output.contains(line), line);
        }
        QCOMPARE(almanac.Status, 0);
    }

    // DISPLAY names a display that is not there (here an X socket path in
    // an empty directory): Qt says why, and the program ends with status 1
    // instead of Qt's abort.
    void unreachableDisplayEndsWithStatusOne() {
        QTemporaryDir nowhere;
        const Run run = RunProgram({}, {"DISPLAY=" + nowhere.path() + "/none:0"});
        QCOMPARE(run.Exit, QProcess::NormalExit);
        QCOMPARE(run.Status, 1);
        QVERIFY2(run.Error.contains("could not connect to display"), run.Error.constData());
        QVERIFY2(run.Error.endsWith("weekcal: cannot open a display (Qt could not start its "
                                    "platform)\n"),
                 run.Error.constData());
        QCOMPARE(run.FilesLeft, QStringList());
    }

    // A platform that needs no display still starts: the program gets as far
    // as loading the offscreen platform and then runs until it is ended.
    void platformWithoutDisplayStillStarts_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::newRow("Variable") << QStringList() << QStringList{"QT_QPA_PLATFORM=offscreen"};
        QTest::newRow("Argument") << QStringList{"-platform", "offscreen"} << QStringList();
        QTest::newRow("Date") << QStringList{"--date", "2026-08-30", "-platform", "offscreen"}
                              << QStringList();
        QTest::newRow("Today") << QStringList{"--today"}
                               << QStringList{"QT_QPA_PLATFORM=offscreen"};
        // Qt's options reach Qt with their values, with one dash or two.
        const QStringList offscreen{"QT_QPA_PLATFORM=offscreen"};
        QTest::newRow("PlatformWithTwoDashes")
            << QStringList{"--platform", "offscreen"} << QStringList();
        QTest::newRow("Style") << QStringList{"-style", "fusion"} << offscreen;
        QTest::newRow("StyleAfterEquals") << QStringList{"--style=fusion"} << offscreen;
        QTest::newRow("Reverse") << QStringList{"-reverse", "--today"} << offscreen;
        QTest::newRow("WindowTitle") << QStringList{"-qwindowtitle", "T"} << offscreen;
        QTest::newRow("WindowTitleLikeAnOption")
            << QStringList{"-qwindowtitle", "--bogus"} << offscreen;
        QTest::newRow("Geometry") << QStringList{"-qwindowgeometry", "500x200+0+0"} << offscreen;
        QTest::newRow("WidgetCount") << QStringList{"-widgetcount"} << offscreen;
        QTest::newRow("EndOfOptions") << QStringList{"--date=2026-12-16", "--"} << offscreen;
    }
    void platformWithoutDisplayStillStarts() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QTemporaryDir directory;
        QProcess program;
        program.setWorkingDirectory(directory.path());
        program.setEnvironment(environment + QStringList{"QT_DEBUG_PLUGINS=1"});
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(WEEKCAL_PROGRAM), arguments);
        QByteArray output;
        const QByteArray loaded("libqoffscreen.so");
        while (!output.contains("loaded library") || !output.contains(loaded)) {
            if (program.state() == QProcess::NotRunning) break;
            program.waitForReadyRead(kHangGuardMs);
            output += program.readAll();
        }
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(kHangGuardMs));
        QVERIFY(!output.contains("cannot open a display"));
    }

    // The stored position is kept when the window fits there; otherwise
    // the window moves just far enough to be fully visible.
    void fittedPosition_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("position");
        const QRect screen(0, 0, 1280, 800);
        QTest::newRow("Fits") << QRect(431, 272, 468, 191) << screen << QPoint(431, 272);
        QTest::newRow("TouchesBottomRight")
            << QRect(812, 609, 468, 191) << screen << QPoint(812, 609);
        QTest::newRow("OnePixelPastRight")
            << QRect(813, 609, 468, 191) << screen << QPoint(812, 609);
        QTest::newRow("OnePixelPastBottom")
            << QRect(812, 610, 468, 191) << screen << QPoint(812, 609);
        QTest::newRow("PastRightAtScale1.5")
            << QRect(431, 272, 468, 191) << QRect(0, 0, 853, 533) << QPoint(385, 272);
        QTest::newRow("PastRightAndBottomAtScale2")
            << QRect(431, 272, 468, 191) << QRect(0, 0, 640, 400) << QPoint(172, 209);
        QTest::newRow("PastLeftAndTop") << QRect(-50, -10, 468, 191) << screen << QPoint(0, 0);
        QTest::newRow("UnderATopPanel")
            << QRect(431, 10, 468, 191) << QRect(0, 30, 1280, 770) << QPoint(431, 30);
        QTest::newRow("BesideALeftPanel")
            << QRect(20, 272, 468, 191) << QRect(48, 0, 1232, 800) << QPoint(48, 272);
        QTest::newRow("SecondScreen")
            << QRect(2200, 700, 468, 191) << QRect(1280, 0, 1024, 768) << QPoint(1836, 577);
        QTest::newRow("ExactlyAsWide")
            << QRect(10, 10, 468, 191) << QRect(0, 0, 468, 400) << QPoint(0, 10);
        QTest::newRow("WiderThanTheScreen")
            << QRect(100, 100, 468, 191) << QRect(0, 0, 400, 300) << QPoint(0, 100);
        QTest::newRow("TallerThanTheScreen")
            << QRect(100, 100, 468, 191) << QRect(0, 0, 1280, 150) << QPoint(100, 0);
        QTest::newRow("LargerThanAnOffsetScreen")
            << QRect(-900, 900, 468, 191) << QRect(-400, 20, 400, 150) << QPoint(-400, 20);
    }
    void fittedPosition() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, position);
        QCOMPARE(TForm::FittedPosition(frame, available), position);
    }

    // On a screen of 1280 x 800 device pixels (ctest's
    // window_placement_* runs, where the offscreen platform draws no window
    // frame) the window is fully visible at every scale: at its stored place
    // where it fits, else moved just far enough.
    void windowIsFullyOnTheSmallScreen() {
        const QScreen* screen = Form1->screen();
        const qreal scale = screen->devicePixelRatio();
        if (screen->geometry().size() * scale != QSize(1280, 800)) {
            QSKIP("runs on the 1280 x 800 screen of the window_placement tests");
        }
        // The frame is settled once the window is on the screen: the check
        // for it runs after the first paint.
        QVERIFY(QTest::qWaitFor(
            [&] { return screen->availableGeometry().contains(Form1->frameGeometry()); },
            kHangGuardMs));
        const QPoint expected = scale == 1.0   ? QPoint(431, 272)
                                : scale == 1.5 ? QPoint(853 - 468, 272)
                                : scale == 2.0 ? QPoint(640 - 468, 400 - 191)
                                               : QPoint(-1, -1);
        QCOMPARE(Form1->frameGeometry(), QRect(expected, QSize(468, 191)));
    }

    // Qt's own texts follow the user's language: Korean under a Korean
    // locale (ctest's *_korean run), English otherwise.
    void toolkitTextsFollowTheUsersLanguage() {
        const QStringList menu = ContextMenuOfAnEdit();
        if (UnderKoreanLocale()) {
            QVERIFY2(menu.contains(QStringLiteral("복사")), qPrintable(menu.join(',')));
            QVERIFY2(menu.contains(QStringLiteral("모두 선택")), qPrintable(menu.join(',')));
            QCOMPARE(ErrorBoxButton(), QStringLiteral("확인"));
        } else if (QLocale().language() == QLocale::English || QLocale().language() == QLocale::C) {
            QVERIFY2(menu.contains(QStringLiteral("Copy")), qPrintable(menu.join(',')));
            QVERIFY2(menu.contains(QStringLiteral("Select All")), qPrintable(menu.join(',')));
            QCOMPARE(ErrorBoxButton(), QStringLiteral("OK"));
        } else {
            QSKIP("runs under a Korean or an English locale");
        }
    }

    // Without Qt's translations installed the texts stay English.
    void withoutTranslationsTheToolkitSpeaksEnglish() {
        QTemporaryDir empty;
        QVERIFY(!Application->LoadToolkitTranslations(empty.path()));
        const QStringList menu = ContextMenuOfAnEdit();
        QVERIFY2(menu.contains(QStringLiteral("Copy")), qPrintable(menu.join(',')));
        QCOMPARE(ErrorBoxButton(), QStringLiteral("OK"));
        Application->LoadToolkitTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (UnderKoreanLocale()) QVERIFY(ContextMenuOfAnEdit().contains(QStringLiteral("복사")));
    }

    // Latin letters and digits come from one Latin face under every locale;
    // Hangul from a font that has it. The window's 8-point size stays.
    void latinAndHangulComeFromTheirOwnFaces() {
        const QFont font = Form1->findChild<QLineEdit*>(QStringLiteral("Edt_Year"))->font();
        QCOMPARE(font.pointSize(), 8);
        const QString text = QStringLiteral("2008년 Dispaly");
        const QStringList faces = FacesOf(text, font);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char(' ')) continue;
            if (text[i].script() == QChar::Script_Hangul) {
                QVERIFY2(faces[i] != QStringLiteral("DejaVu Sans"), qPrintable(faces[i]));
                QVERIFY(QRawFont::fromFont(QFont(faces[i])).supportsCharacter(text[i]));
            } else {
                QCOMPARE(faces[i], QStringLiteral("DejaVu Sans"));
            }
        }
    }
};

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    StartUpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "StartUpTest.moc"
