// Tests of the choices that weekcal remembers, 휴일 색 표시 and 음력·절기
// 표시, in the real window on the offscreen platform: off by default,
// remembered across a restart, and a settings file that is broken or
// cannot be written, each named on standard error without an error box or
// a lost setting. The
// test's settings folder is its own (XDG_CONFIG_HOME, set by the test
// runner); each case starts from the file it writes there.

#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtTest>
#include <cstdio>
#include <functional>

#include "FileHelpers.h"
#include "HangGuard.h"
#include "StandardError.h"
#include "ui/Unit1.h"
#include "widgets/Settings.h"
#include "widgets/TApplication.h"

using namespace weekcal;

namespace {

bool ColoursShown() {
    return Form1->Act_HolidayColours->isChecked() && Form1->StringGrid1->InksShown();
}

bool ColoursHidden() {
    return !Form1->Act_HolidayColours->isChecked() && !Form1->StringGrid1->InksShown();
}

// The day row's second line: checked in the menu, shown and the row grown.
bool AlmanacShown() {
    return Form1->Act_AlmanacLine->isChecked() && Form1->StringGrid1->NotesShown() &&
           Form1->StringGrid1->rowHeight(1) > 25;
}

bool AlmanacHidden() {
    return !Form1->Act_AlmanacLine->isChecked() && !Form1->StringGrid1->NotesShown() &&
           Form1->StringGrid1->rowHeight(1) == 25;
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT

  private:
    QStringList errorBoxes_;
    QString folder_;  // $XDG_CONFIG_HOME/weekcal

    // Opens the window as the program does and returns what it wrote to
    // standard error on the way.
    QString Open() {
        return StandardErrorOf([] {
            Application->CreateForm(Form1);
            Form1->show();
        });
    }

    void Close() {
        delete Form1;
        Form1 = nullptr;
    }

  private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"),
                 "the test needs a settings folder of its own");
        folder_ = QFileInfo(SettingsFileName()).path();
        QCOMPARE(SettingsFileName(),
                 qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/weekcal/weekcal.conf"));
    }

    void init() {
        errorBoxes_.clear();
        Application->SetErrorPresenter(
            [this](const QString&, const QString& text) { errorBoxes_ << text; });
        QFile::remove(folder_);             // a file standing in for the folder
        QFile::remove(SettingsFileName());  // a pipe, which removeRecursively leaves
        QDir(folder_).removeRecursively();
    }

    void cleanup() {
        Close();
        QCOMPARE(errorBoxes_, QStringList());
    }

    void offByDefault() {
        QCOMPARE(Open(), QString());
        QVERIFY(ColoursHidden());
        QVERIFY(AlmanacHidden());
        QVERIFY(Form1->Act_HolidayColours->isCheckable());
        QVERIFY(Form1->Act_AlmanacLine->isCheckable());
        QVERIFY(!QFile::exists(SettingsFileName()));  // nothing is written until chosen
    }

    // The choice made in the menu holds after a restart, both ways.
    void rememberedAcrossARestart() {
        Open();
        Form1->Act_HolidayColours->trigger();
        QVERIFY(ColoursShown());
        Close();
        QCOMPARE(Open(), QString());
        QVERIFY(ColoursShown());
        Form1->Act_HolidayColours->trigger();
        QVERIFY(ColoursHidden());
        Close();
        QCOMPARE(Open(), QString());
        QVERIFY(ColoursHidden());
    }

    // 음력·절기 표시 is remembered under its own key, apart from the colours.
    void almanacLineRememberedOnItsOwn() {
        Open();
        Form1->Act_AlmanacLine->trigger();
        QVERIFY(AlmanacShown());
        Close();
        QVERIFY(ReadFile(SettingsFileName()).contains("AlmanacLine=true"));
        QCOMPARE(Open(), QString());
        QVERIFY(AlmanacShown());
        QVERIFY(ColoursHidden());
        Form1->Act_HolidayColours->trigger();
        Close();
        QCOMPARE(Open(), QString());
        QVERIFY(AlmanacShown());
        QVERIFY(ColoursShown());
        Form1->Act_AlmanacLine->trigger();
        QVERIFY(AlmanacHidden());
        Close();
        QCOMPARE(Open(), QString());
        QVERIFY(AlmanacHidden());
        QVERIFY(ColoursShown());
    }

    // Each line the program cannot use is named with its line number and
    // skipped; the choice keeps its default or what a good line says, and
    // the other settings survive the next write.
    void badLinesAreNamedAndSkipped_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("complaints");  // after "weekcal: FILE:"
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("almanac");
        QTest::newRow("Good") << QByteArray("[General]\nHolidayColours=true\n") << QStringList{}
                              << true << false;
        QTest::newRow("GoodBoth") << QByteArray(
                                         "[General]\nHolidayColours=true\nAlmanacLine=true\n")
                                  << QStringList{} << true << true;
        QTest::newRow("AlmanacLineNotAValue")
            << QByteArray("[General]\nHolidayColours=true\nAlmanacLine=yes\n")
            << QStringList{"3: AlmanacLine is true or false, not 'yes'; skipped"} << true << false;
        QTest::newRow("BothNotValues")
            << QByteArray("[General]\nAlmanacLine=1\nHolidayColours=on\n")
            << QStringList{"2: AlmanacLine is true or false, not '1'; skipped",
                           "3: HolidayColours is true or false, not 'on'; skipped"}
            << false << false;
        QTest::newRow("AlmanacLineInAnotherSection")
            << QByteArray("[General]\nAlmanacLine=true\n[Other]\nAlmanacLine=maybe\n")
            << QStringList{} << false << true;
        QTest::newRow("CommentsAndOtherSections")
            << QByteArray(
                   "; mine\n# also mine\n[General]\nHolidayColours=true\n\n[Other]\n"
                   "HolidayColours=maybe\n")
            << QStringList{} << true << false;
        QTest::newRow("NotAValue") << QByteArray("[General]\nHolidayColours=maybe\n")
                                   << QStringList{"2: HolidayColours is true or false, not 'maybe'; "
                                                  "skipped"}
                                   << false << false;
        QTest::newRow("NotASetting")
            << QByteArray("[General]\nthis is no setting\nHolidayColours=true\n")
            << QStringList{"2: not a setting (KEY=VALUE); skipped"} << true << false;
        QTest::newRow("UnclosedSection")
            << QByteArray("[General\nHolidayColours=true\n")
            << QStringList{"1: a section without its ']'"} << true << false;
        QTest::newRow("EmptyKey") << QByteArray("=true\n")
                                  << QStringList{"1: not a setting (KEY=VALUE); skipped"} << false
                                  << false;
    }
    void badLinesAreNamedAndSkipped() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, complaints);
        QFETCH(bool, shown);
        QFETCH(bool, almanac);
        WriteFile(SettingsFileName(), content + "Other=kept\n");
        QString expected;
        for (const QString& complaint : complaints) {
            expected += QStringLiteral("weekcal: ") + SettingsFileName() + QLatin1Char(':') +
                        complaint + QLatin1Char('\n');
        }
        QCOMPARE(Open(), expected);
        QCOMPARE(ColoursShown(), shown);
        QCOMPARE(ColoursHidden(), !shown);
        QCOMPARE(AlmanacShown(), almanac);
        QCOMPARE(AlmanacHidden(), !almanac);
        Form1->Act_HolidayColours->trigger();
        QVERIFY(ReadFile(SettingsFileName()).contains("Other=kept"));
    }

    // A file that is no settings file gives the defaults with one line.
    void unreadableFileGivesTheDefaults_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("Binary") << QByteArray("Holiday\0Colours=true\n", 21)
                                << "not a text file; the defaults are used";
        QTest::newRow("BinaryWithAlmanacLine")
            << QByteArray("AlmanacLine=true\nHolidayColours=true\n\0", 38)
            << "not a text file; the defaults are used";
        QTest::newRow("TooLarge") << QByteArray("HolidayColours=true\n") + QByteArray(1 << 20, '#')
                                  << "larger than 1 MiB; the defaults are used";
        QTest::newRow("TooLargeWithAlmanacLine")
            << QByteArray("AlmanacLine=true\n") + QByteArray(1 << 20, '#')
            << "larger than 1 MiB; the defaults are used";
    }
    void unreadableFileGivesTheDefaults() {
        QFETCH(QByteArray, content);
        QFETCH(QString, complaint);
        WriteFile(SettingsFileName(), content);
        QCOMPARE(Open(), QStringLiteral("weekcal: ") + SettingsFileName() + QStringLiteral(": ") +
                             complaint + QLatin1Char('\n'));
        QVERIFY(ColoursHidden());
        QVERIFY(AlmanacHidden());
    }

    // A settings file that is a pipe is neither opened nor written, which
    // would wait for ever: the defaults hold, with one line at the start
    // and one for the choice.
    void pipeIsNeitherReadNorWritten() {
        QDir().mkpath(folder_);
        QVERIFY(mkfifo(QFile::encodeName(SettingsFileName()).constData(), 0600) == 0);
        QCOMPARE(Open(), QStringLiteral("weekcal: ") + SettingsFileName() +
                             QStringLiteral(": cannot be read (not a regular file); the "
                                            "defaults are used\n"));
        QVERIFY(ColoursHidden());
        const QString said = StandardErrorOf([] { Form1->Act_HolidayColours->trigger(); });
        QCOMPARE(said, QStringLiteral("weekcal: ") + SettingsFileName() +
                           QStringLiteral(": cannot be written (not a regular file); the choice "
                                          "holds until weekcal ends\n"));
        QVERIFY(ColoursShown());
    }

    // A settings file that cannot be written (here its folder is a file,
    // which even root cannot write into) gives one line; the choice holds
    // while the program runs. Each choice is named when it is made.
    void unwritableFileIsNamedOnce() {
        WriteFile(folder_, "not a folder");
        QCOMPARE(Open(), QString());
        const QString line = QStringLiteral("weekcal: ") + SettingsFileName() +
                             QStringLiteral(
                                 ": cannot be written; the choice holds until weekcal "
                                 "ends\n");
        QCOMPARE(StandardErrorOf([] { Form1->Act_HolidayColours->trigger(); }), line);
        QVERIFY(ColoursShown());
        QCOMPARE(StandardErrorOf([] { Form1->Act_AlmanacLine->trigger(); }), line);
        QVERIFY(AlmanacShown());
    }
};

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    SettingsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "SettingsTest.moc"
