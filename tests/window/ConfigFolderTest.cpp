// Tests of where the settings and the user's days are kept, together: for
// each setting of XDG_CONFIG_HOME and HOME (unset, empty, relative,
// absolute), the settings file and holidays.tsv are read from the one
// configuration folder and the settings written there, and nothing is
// read or written anywhere else; without a folder, one line on standard
// error says why.
//
// Each row runs in a process of its own, forked from the test, since the
// line is said once a process and the environment is the process's.

#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <cstdlib>

#include "FileHelpers.h"
#include "korean/UserHolidays.h"
#include "widgets/Settings.h"

using namespace weekcal;

namespace {

// A row's value for "unset".
const QString kUnset = QStringLiteral("(unset)");

// Every place a configuration folder could be taken from, below the test's
// folder: the values' own folders, and where a relative value would lead
// from the working folder "work".
const QStringList kPlaces = {QStringLiteral("xdg/weekcal"), QStringLiteral("home/.config/weekcal"),
                             QStringLiteral("work/xdg/weekcal"),
                             QStringLiteral("work/home/.config/weekcal")};

const QByteArray kSettings = "[General]\nHolidayColours=true\n";
const QByteArray kDays = "2026-06-03\t회사 휴일\n";

// What the root folder's settings file would be, where Qt looked with
// HOME unset or empty.
const QString kRootSettings = QStringLiteral("/.config/weekcal/weekcal.conf");

void SetVariable(const char* name, const QString& value) {
    if (value == kUnset) {
        unsetenv(name);
    } else {
        setenv(name, QFile::encodeName(value).constData(), 1);
    }
}

// What a child found: bit 0, the colours read as chosen; bit 1, the user's
// day read.
constexpr int kColoursRead = 1;
constexpr int kDayRead = 2;

// In a child process, with XDG_CONFIG_HOME and HOME set as given and the
// working folder `work`, reads the settings and the user's days as the
// window does, then remembers a choice; returns the child's exit status,
// kColoursRead | kDayRead for what was read, and standard error in
// `errors`.
int RunAsTheProgram(const QString& xdg, const QString& home, const QString& work,
                    const QString& errors) {
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        std::FILE* err = std::freopen(QFile::encodeName(errors).constData(), "w", stderr);
        SetVariable("XDG_CONFIG_HOME", xdg);
        SetVariable("HOME", home);
        if (err == nullptr || chdir(QFile::encodeName(work).constData()) != 0) _exit(100);
        const MenuChoices choices = ReadMenuChoices();
        const UserHolidays days = LoadUserHolidays(UserHolidaysPath());
        WriteAlmanacLine(true);
        std::fflush(stderr);
        _exit((choices.HolidayColours ? kColoursRead : 0) | (days.Days.size() == 1 ? kDayRead : 0));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

class ConfigFolderTest : public QObject {
    Q_OBJECT

  private slots:
    void oneFolderForSettingsAndDays_data() {
        QTest::addColumn<QString>("xdg");    // "{root}" stands for the test's folder
        QTest::addColumn<QString>("home");   // likewise
        QTest::addColumn<QString>("place");  // of kPlaces; empty: no folder
        QTest::addColumn<QString>("error");  // standard error
        const QString none;
        const QString notKept =
            QStringLiteral("; settings are not kept and holidays.tsv is not read\n");
        QTest::newRow("ConfigHome") << "{root}/xdg"
                                    << "{root}/home"
                                    << "xdg/weekcal" << none;
        QTest::newRow("ConfigHomeWithSlash") << "{root}/xdg/"
                                             << "{root}/home"
                                             << "xdg/weekcal" << none;
        QTest::newRow("ConfigHomeUnset") << kUnset << "{root}/home"
                                         << "home/.config/weekcal" << none;
        QTest::newRow("ConfigHomeEmpty") << ""
                                         << "{root}/home"
                                         << "home/.config/weekcal" << none;
        QTest::newRow("ConfigHomeRelative") << "xdg"
                                            << "{root}/home"
                                            << "home/.config/weekcal" << none;
        QTest::newRow("ConfigHomeWithoutHome") << "{root}/xdg" << kUnset << "xdg/weekcal" << none;
        QTest::newRow("ConfigHomeWithEmptyHome") << "{root}/xdg"
                                                 << ""
                                                 << "xdg/weekcal" << none;
        QTest::newRow("HomeUnset")
            << kUnset << kUnset << none
            << "weekcal: no configuration folder (HOME is not set)" + notKept;
        QTest::newRow("HomeUnsetConfigHomeEmpty")
            << "" << kUnset << none
            << "weekcal: no configuration folder (HOME is not set)" + notKept;
        QTest::newRow("HomeEmpty")
            << kUnset << "" << none << "weekcal: no configuration folder (HOME is empty)" + notKept;
        QTest::newRow("HomeRelative")
            << kUnset << "home" << none
            << "weekcal: no configuration folder (HOME 'home' is not an absolute path)" + notKept;
        QTest::newRow("BothRelative")
            << "xdg"
            << "home" << none
            << "weekcal: no configuration folder (HOME 'home' is not an absolute path)" + notKept;
    }

    void oneFolderForSettingsAndDays() {
        QFETCH(QString, xdg);
        QFETCH(QString, home);
        QFETCH(QString, place);
        QFETCH(QString, error);
        const QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const QString& each : kPlaces) {
            WriteFile(root.filePath(each + "/weekcal.conf"), kSettings);
            WriteFile(root.filePath(each + "/holidays.tsv"), kDays);
        }
        QVERIFY(QDir().mkpath(root.filePath("work")));
        const bool rootSettingsBefore = QFileInfo::exists(kRootSettings);

        const QString errors = root.filePath("errors");
        const int read =
            RunAsTheProgram(xdg.replace("{root}", root.path()), home.replace("{root}", root.path()),
                            root.filePath("work"), errors);

        QCOMPARE(QString::fromUtf8(ReadFile(errors)), error);
        QCOMPARE(read, place.isEmpty() ? 0 : kColoursRead | kDayRead);
        for (const QString& each : kPlaces) {
            const QByteArray settings = ReadFile(root.filePath(each + "/weekcal.conf"));
            QCOMPARE(settings.contains("AlmanacLine=true"), each == place);
            QVERIFY(settings.contains("HolidayColours=true"));
        }
        QCOMPARE(QFileInfo::exists(kRootSettings), rootSettingsBefore);
    }
};

QTEST_GUILESS_MAIN(ConfigFolderTest)
#include "ConfigFolderTest.moc"
