// Tests of the choice that weekcal remembers, 휴일 색 표시, in the real
// window on the offscreen platform: off by default, remembered across a
// restart, and a settings file that is broken or cannot be written, each
// named on standard error without an error box or a lost setting. The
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

#include "HangGuard.h"
#include "ui/Unit1.h"
#include "widgets/Settings.h"
#include "widgets/TApplication.h"

using namespace weekcal;

namespace {

// What `action` writes to standard error, read back from a file that
// stands in for it meanwhile.
QString StandardErrorOf(const std::function<void()>& action) {
    QTemporaryFile capture;
    if (!capture.open()) qFatal("no temporary file");
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    action();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    capture.seek(0);
    return QString::fromUtf8(capture.readAll());
}

void WriteFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool ColoursShown() {
    return Form1->Act_HolidayColours->isChecked() && Form1->StringGrid1->InksShown();
}

bool ColoursHidden() {
    return !Form1->Act_HolidayColours->isChecked() && !Form1->StringGrid1->InksShown();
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
        QVERIFY(Form1->Act_HolidayColours->isCheckable());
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

    // Each line the program cannot use is named with its line number and
    // skipped; the choice keeps its default or what a good line says, and
    // the other settings survive the next write.
    void badLinesAreNamedAndSkipped_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("complaints");  // after "weekcal: FILE:"
        QTest::addColumn<bool>("shown");
        QTest::newRow("Good") << QByteArray("[General]\nHolidayColours=true\n") << QStringList{}
                              << true;
        QTest::newRow("CommentsAndOtherSections")
            << QByteArray(
                   "; mine\n# also mine\n[General]\nHolidayColours=true\n\n[Other]\n"
                   "HolidayColours=maybe\n")
            << QStringList{} << true;
        QTest::newRow("NotAValue") << QByteArray("[General]\nHolidayColours=maybe\n")
                                   << QStringList{"2: HolidayColours is true or false, not 'maybe'; "
                                                  "skipped"}
                                   << false;
        QTest::newRow("NotASetting")
            << QByteArray("[General]\nthis is no setting\nHolidayColours=true\n")
            << QStringList{"2: not a setting (KEY=VALUE); skipped"} << true;
        QTest::newRow("UnclosedSection") << QByteArray("[General\nHolidayColours=true\n")
                                         << QStringList{"1: a section without its ']'"} << true;
        QTest::newRow("EmptyKey") << QByteArray("=true\n")
                                  << QStringList{"1: not a setting (KEY=VALUE); skipped"} << false;
    }
    void badLinesAreNamedAndSkipped() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, complaints);
        QFETCH(bool, shown);
        WriteFile(SettingsFileName(), content + "Other=kept\n");
        QString expected;
        for (const QString& complaint : complaints) {
            expected += QStringLiteral("weekcal: ") + SettingsFileName() + QLatin1Char(':') +
                        complaint + QLatin1Char('\n');
        }
        QCOMPARE(Open(), expected);
        QCOMPARE(ColoursShown(), shown);
        QCOMPARE(ColoursHidden(), !shown);
        Form1->Act_HolidayColours->trigger();
        QVERIFY(ReadFile(SettingsFileName()).contains("Other=kept"));
    }

    // A file that is no settings file gives the defaults with one line.
    void unreadableFileGivesTheDefaults_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("Binary") << QByteArray("Holiday\0Colours=true\n", 21)
                                << "not a text file; the defaults are used";
        QTest::newRow("TooLarge") << QByteArray("HolidayColours=true\n") + QByteArray(1 << 20, '#')
                                  << "larger than 1 MiB; the defaults are used";
    }
    void unreadableFileGivesTheDefaults() {
        QFETCH(QByteArray, content);
        QFETCH(QString, complaint);
        WriteFile(SettingsFileName(), content);
        QCOMPARE(Open(), QStringLiteral("weekcal: ") + SettingsFileName() + QStringLiteral(": ") +
                             complaint + QLatin1Char('\n'));
        QVERIFY(ColoursHidden());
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
    // while the program runs.
    void unwritableFileIsNamedOnce() {
        WriteFile(folder_, "not a folder");
        QCOMPARE(Open(), QString());
        const QString said = StandardErrorOf([] { Form1->Act_HolidayColours->trigger(); });
        QCOMPARE(said, QStringLiteral("weekcal: ") + SettingsFileName() +
                           QStringLiteral(": cannot be written; the choice holds until weekcal "
                                          "ends\n"));
        QVERIFY(ColoursShown());
    }
};

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    SettingsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "SettingsTest.moc"
