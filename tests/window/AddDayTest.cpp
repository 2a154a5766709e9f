// Tests of 내 날 추가 (Ctrl+N and the table's menu) and 내 날 파일 열기 in
// the real window on the offscreen platform: the line each choice writes,
// every other byte of the file kept, the day shown at once, a link written
// through, a file that cannot be written or is refused whole left as it
// was, and the file read again when the window becomes active. The test's
// configuration folder is its own (XDG_CONFIG_HOME, set by the test
// runner); each case starts without it.

#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QtTest>
#include <functional>

#include "FileHelpers.h"
#include "HangGuard.h"
#include "StandardError.h"
#include "WhileShown.h"
#include "korean/UserDayFile.h"
#include "ui/AddDayDialog.h"
#include "ui/Unit1.h"
#include "widgets/TApplication.h"

using namespace weekcal;

namespace {

// Comments, a bad line, CRLF line ends and no final line end.
const QByteArray kFixture =
    "# \xeb\x82\xb4 \xeb\x82\xa0\r\n"  // "# 내 날"
    "2026-06-03\t\xec\xa7\x80\xeb\xb0\xa9\xec\x84\xa0\xea\xb1\xb0\r\n"
    "2026-02-30\tno such day\r\n"
    "# end";
const QString kOneBadLine =
    QStringLiteral("파일에서 읽지 못하는 줄이 1개 있습니다. 내 날 파일 열기로 고칠 수 있습니다.");

QString Folder() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/weekcal");
}

QString DaysFile() {
    return Folder() + QStringLiteral("/holidays.tsv");
}

TStringGrid* Grid() {
    return Form1->StringGrid1;
}

QString Description(int col) {
    return Grid()->item(1, col)->data(Qt::AccessibleDescriptionRole).toString();
}

template <class Widget>
Widget* In(QDialog* dialog, const char* name) {
    auto* widget = dialog->findChild<Widget*>(name);
    if (!widget) qFatal("no %s in the dialog", name);
    return widget;
}

QPushButton* OkButton(QDialog* dialog) {
    return In<QDialogButtonBox>(dialog, "Box_Buttons")->button(QDialogButtonBox::Ok);
}

// Types `text` key by key, whatever its letters (QTest::keyClicks takes
// ASCII alone).
void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Presses the mnemonic Alt+`key` in the dialog and waits for `done`: a
// mnemonic clicks its button a moment later.
void Mnemonic(Qt::Key key, const std::function<bool()>& done) {
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor(done, kHangGuardMs));
}

// Opens 내 날 추가 by Ctrl+N in the grid, or from its menu, and runs `act`
// on the dialog once its date field has the focus.
void InAddDay(const std::function<void(QDialog*)>& act, bool fromMenu = false) {
    const auto byKey = [] { QTest::keyClick(Grid(), Qt::Key_N, Qt::ControlModifier); };
    const auto byMenu = [] {
        WhileShown<QMenu>([] { QTest::keyClick(Grid(), Qt::Key_F10, Qt::ShiftModifier); },
                          [](QMenu* menu) {
                              for (int k = 0; k < 3; ++k) QTest::keyClick(menu, Qt::Key_Down);
                              QCOMPARE(menu->activeAction(), Form1->Act_AddDay);
                              QTest::keyClick(menu, Qt::Key_Return);
                          });
    };
    WhileShown<QDialog>(fromMenu ? std::function<void()>(byMenu) : byKey, [&](QDialog* dialog) {
        auto* field = In<QLineEdit>(dialog, "Edt_Date");
        QVERIFY(
            QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }, kHangGuardMs));
        act(dialog);
    });
}

// The names of the dialog's checked radio buttons, in name order,
// joined by spaces: "Opt_Once Opt_Solar".
QString CheckedChoices(QDialog* dialog) {
    QStringList checked;
    for (const QRadioButton* option : dialog->findChildren<QRadioButton*>()) {
        if (option->isChecked()) checked << option->objectName();
    }
    checked.sort();
    return checked.join(QLatin1Char(' '));
}

// Makes one choice as a user does: "click Opt_Yearly" clicks that radio
// button with the mouse, anything else is a key ("Alt+Y", "Right") given
// to the focused control. A mnemonic clicks its button a moment later:
// the step ends once the button is up again.
void Choose(QDialog* dialog, const QString& step) {
    if (step.startsWith(QLatin1String("click "))) {
        QTest::mouseClick(In<QRadioButton>(dialog, qPrintable(step.mid(6))), Qt::LeftButton);
        return;
    }
    const QKeyCombination key = QKeySequence::fromString(step)[0];
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    if (auto* pressed = qobject_cast<QAbstractButton*>(QApplication::focusWidget())) {
        QVERIFY(QTest::qWaitFor([pressed] { return !pressed->isDown(); }, kHangGuardMs));
    }
}

// The names of the files in the folder.
QStringList FolderEntries() {
    return QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class AddDayTest : public QObject {
    Q_OBJECT

  private:
    QStringList errorBoxes_;
    QList<QUrl> opened_;

  public slots:
    // The desktop's handler of files, in the test.
    void OpenUrl(const QUrl& url) { opened_ << url; }

  private slots:
    void initTestCase() { QDesktopServices::setUrlHandler("file", this, "OpenUrl"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("file"); }

    void init() {
        errorBoxes_.clear();
        opened_.clear();
        QFile::remove(Folder());  // a file standing in for the folder
        QDir(Folder()).removeRecursively();
        Application->SetErrorPresenter(
            [this](const QString&, const QString& text) { errorBoxes_ << text; });
        Application->SetClock([] { return CivilDate{2026, 12, 16}; });
    }

    void cleanup() {
        ::chmod(QFile::encodeName(Folder()).constData(), 0755);
        delete Form1;
        Form1 = nullptr;
    }

    // The window, on the week of `date` with its cell current.
    void Open(const CivilDate& date) {
        Application->CreateForm(Form1);
        Form1->ReadCalendar();
        Form1->OpenOnDate(date);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1, kHangGuardMs));
        Grid()->setFocus(Qt::TabFocusReason);
    }

    // From the table's menu, each choice of the dialog appends its one
    // line to the file, in the file's own line ends after the missing
    // final one, and keeps every other byte; the dialog says how many
    // lines are not read. A one-off day shows at once in the shown week.
    void eachChoiceAppendsItsLine_data() {
        QTest::addColumn<bool>("lunar");
        QTest::addColumn<bool>("leap");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("yearly");
        QTest::addColumn<bool>("flipDayOff");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        // The day's column in the week of 2026-09-25, where it shows at
        // once; 0 where it is not checked.
        QTest::addColumn<int>("shownColumn");
        QTest::newRow("OnceSolarDayOff")
            << false << false << "2026-09-23" << false << false << "회사 휴무"
            << "2026-09-23\t회사 휴무" << 4;
        QTest::newRow("OnceSolarNotADayOff")
            << false << false << "2026-09-22" << false << true << "송년회"
            << "2026-09-22\t송년회\t기념일" << 3;
        QTest::newRow("OnceLunarAsItsSolarDate")
            << true << false << "2026-08-13" << false << false << " 가족 모임 "
            << "2026-09-23\t가족 모임" << 4;
        QTest::newRow("YearlySolar")
            << false << false << "1998-03-14" << true << false << "결혼기념일"
            << "매년 1998-03-14\t결혼기념일" << 0;
        QTest::newRow("YearlySolarDayOff")
            << false << false << "2026-05-01" << true << true << "창립기념일"
            << "매년 2026-05-01\t창립기념일\t휴일" << 0;
        QTest::newRow("YearlyLunar")
            << true << false << "1950-08-13" << true << false << "어머니 생신"
            << "음력 1950-08-13\t어머니 생신" << 4;
        QTest::newRow("YearlyLunarLeapMonthDayOff")
            << true << true << "1957-08-01" << true << true << "할아버지 생신"
            << "음력 1957-윤08-01\t할아버지 생신\t휴일" << 0;
    }
    void eachChoiceAppendsItsLine() {
        QFETCH(bool, lunar);
        QFETCH(bool, leap);
        QFETCH(QString, typed);
        QFETCH(bool, yearly);
        QFETCH(bool, flipDayOff);
        QFETCH(QString, name);
        QFETCH(QString, line);
        QFETCH(int, shownColumn);
        WriteFile(DaysFile(), kFixture);
        Open({2026, 9, 25});
        InAddDay(
            [&](QDialog* dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("내 날 추가"));
                auto* field = In<QLineEdit>(dialog, "Edt_Date");
                QCOMPARE(field->text(), QStringLiteral("2026-09-25"));  // the current cell's day
                QCOMPARE(In<QLabel>(dialog, "Lbl_File")->text(), kOneBadLine);
                QVERIFY(!OkButton(dialog)->isEnabled());  // no name yet
                auto* dayOff = In<QCheckBox>(dialog, "Chk_DayOff");
                QVERIFY(dayOff->isChecked());
                if (lunar) {
                    auto* lunarOption = In<QRadioButton>(dialog, "Opt_Lunar");
                    Mnemonic(Qt::Key_L, [&] { return lunarOption->isChecked(); });
                    QCOMPARE(field->text(), QStringLiteral("2026-08-15"));  // 추석
                }
                if (leap) {
                    auto* leapMonth = In<QCheckBox>(dialog, "Chk_Leap");
                    Mnemonic(Qt::Key_E, [&] { return leapMonth->isChecked(); });
                }
                Mnemonic(Qt::Key_D, [&] { return field->hasFocus(); });
                QTest::keyClicks(field, typed);
                if (yearly) {
                    auto* yearlyOption = In<QRadioButton>(dialog, "Opt_Yearly");
                    Mnemonic(Qt::Key_Y, [&] { return yearlyOption->isChecked(); });
                    QVERIFY(!dayOff->isChecked());
                }
                if (flipDayOff) {
                    const bool before = dayOff->isChecked();
                    Mnemonic(Qt::Key_H, [&] { return dayOff->isChecked() != before; });
                }
                auto* nameField = In<QLineEdit>(dialog, "Edt_Name");
                Mnemonic(Qt::Key_N, [&] { return nameField->hasFocus(); });
                Type(nameField, name);
                QVERIFY(OkButton(dialog)->isEnabled());
                QTest::keyClick(nameField, Qt::Key_Return);
                QVERIFY(!dialog->isVisible());
            },
            true);
        QCOMPARE(errorBoxes_, QStringList());
        QCOMPARE(ReadFile(DaysFile()), kFixture + "\r\n" + line.toUtf8() + "\r\n");
        QCOMPARE(FolderEntries(), QStringList{"holidays.tsv"});
        if (shownColumn != 0) QVERIFY(Description(shownColumn).contains(name.trimmed()));
    }

    // 한 번 and 매년, and 양력 and 음력, are two choices: choosing one of a
    // pair, by the mouse, its mnemonic or an arrow key within the pair,
    // unchecks the other and leaves the other pair as it was, and the
    // line written follows the last choice of each.
    void eachChoiceOfAPairUnchecksTheOther_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("checkedAfterEach");
        QTest::addColumn<QString>("line");
        const QString onceSolar = QStringLiteral("Opt_Once Opt_Solar");
        const QString onceLunar = QStringLiteral("Opt_Lunar Opt_Once");
        const QString yearlySolar = QStringLiteral("Opt_Solar Opt_Yearly");
        const QString yearlyLunar = QStringLiteral("Opt_Lunar Opt_Yearly");
        const QString once = QStringLiteral("2026-12-16\t이름");
        const QString yearly = QStringLiteral("매년 2026-12-16\t이름");
        QTest::newRow("MouseYearly")
            << QStringList{"click Opt_Yearly"} << QStringList{yearlySolar} << yearly;
        QTest::newRow("MouseYearlyThenOnce") << QStringList{"click Opt_Yearly", "click Opt_Once"}
                                             << QStringList{yearlySolar, onceSolar} << once;
        QTest::newRow("MouseLunarThenYearly")
            << QStringList{"click Opt_Lunar", "click Opt_Yearly"}
            << QStringList{onceLunar, yearlyLunar} << QStringLiteral("음력 2026-11-08\t이름");
        QTest::newRow("MouseYearlyLunarSolar")
            << QStringList{"click Opt_Yearly", "click Opt_Lunar", "click Opt_Solar"}
            << QStringList{yearlySolar, yearlyLunar, yearlySolar} << yearly;
        QTest::newRow("MnemonicsYearlyThenOnce")
            << QStringList{"Alt+Y", "Alt+O"} << QStringList{yearlySolar, onceSolar} << once;
        QTest::newRow("MnemonicsLunarYearlySolar")
            << QStringList{"Alt+L", "Alt+Y", "Alt+S"}
            << QStringList{onceLunar, yearlyLunar, yearlySolar} << yearly;
        QTest::newRow("MnemonicsYearlyLunarOnce")
            << QStringList{"Alt+Y", "Alt+L", "Alt+O"}
            << QStringList{yearlySolar, yearlyLunar, onceLunar} << once;
        QTest::newRow("ArrowsWithinOnceAndYearly")
            << QStringList{"Alt+O", "Right", "Left", "Right"}
            << QStringList{onceSolar, yearlySolar, onceSolar, yearlySolar} << yearly;
        QTest::newRow("ArrowsWithinSolarAndLunar")
            << QStringList{"Alt+S", "Right", "Left", "Right"}
            << QStringList{onceSolar, onceLunar, onceSolar, onceLunar} << once;
        QTest::newRow("ArrowsPastEitherEndOfAPair")
            << QStringList{"Alt+Y", "Right", "Down", "Alt+O", "Up", "Left"}
            << QStringList{yearlySolar, yearlySolar, yearlySolar, onceSolar, onceSolar, onceSolar}
            << once;
    }
    void eachChoiceOfAPairUnchecksTheOther() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, checkedAfterEach);
        QFETCH(QString, line);
        Open({2026, 12, 16});
        InAddDay([&](QDialog* dialog) {
            QCOMPARE(CheckedChoices(dialog), QStringLiteral("Opt_Once Opt_Solar"));
            for (qsizetype k = 0; k < steps.size(); ++k) {
                Choose(dialog, steps[k]);
                QCOMPARE(CheckedChoices(dialog), checkedAfterEach[k]);
            }
            In<QLineEdit>(dialog, "Edt_Name")->setText(QStringLiteral("이름"));
            QTest::mouseClick(OkButton(dialog), Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        });
        QCOMPARE(errorBoxes_, QStringList());
        QCOMPARE(ReadFile(DaysFile()), line.toUtf8() + "\n");
    }

    // The file and its folder are made when missing; a new file gets the
    // usual permissions and LF line ends.
    void aMissingFileIsMade() {
        Open({2026, 12, 16});
        InAddDay([](QDialog* dialog) {
            QCOMPARE(In<QLabel>(dialog, "Lbl_File")->text(), QString());
            auto* name = In<QLineEdit>(dialog, "Edt_Name");
            name->setText(QStringLiteral("회사 휴무"));
            QTest::mouseClick(OkButton(dialog), Qt::LeftButton);
        });
        QCOMPARE(ReadFile(DaysFile()), QByteArray("2026-12-16\t\xed\x9a\x8c\xec\x82\xac "
                                                  "\xed\x9c\xb4\xeb\xac\xb4\n"));
        QVERIFY(Description(4).contains(QStringLiteral("회사 휴무")));
    }

    // A symbolic link stays a link, and the file it names gets the line
    // and keeps its permissions; a link to a file not made yet makes it.
    void aLinkStaysALink_data() {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("ToAFile") << true;
        QTest::newRow("ToAMissingFile") << false;
    }
    void aLinkStaysALink() {
        QFETCH(bool, targetExists);
        const QString target = Folder() + QStringLiteral("/elsewhere/days.tsv");
        if (targetExists) {
            WriteFile(target, "2026-01-02\tfirst\n");
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
        } else {
            QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        }
        QVERIFY(QDir().mkpath(Folder()));
        QCOMPARE(::symlink("elsewhere/days.tsv", QFile::encodeName(DaysFile()).constData()), 0);
        Open({2026, 12, 16});
        InAddDay([](QDialog* dialog) {
            In<QLineEdit>(dialog, "Edt_Name")->setText(QStringLiteral("second"));
            QTest::keyClick(In<QLineEdit>(dialog, "Edt_Name"), Qt::Key_Return);
        });
        QCOMPARE(errorBoxes_, QStringList());
        QVERIFY(QFileInfo(DaysFile()).isSymLink());
        QCOMPARE(QFileInfo(DaysFile()).symLinkTarget(), QFileInfo(target).absoluteFilePath());
        const QByteArray before = targetExists ? "2026-01-02\tfirst\n" : "";
        QCOMPARE(ReadFile(target), before + "2026-12-16\tsecond\n");
        if (targetExists) {
            struct stat status = {};
            QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
            QCOMPARE(status.st_mode & 07777, 0600u);
        }
        QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"days.tsv"});
    }

    // A file that cannot be written is named in the error box; the file
    // stays as it was, no temporary file is left, and the dialog stays
    // open with what was typed.
    void anUnwritableFileIsNamed_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("box");  // "{folder}" stands for the folder
        QTest::newRow("FolderIsAFile") << "folderIsAFile"
                                       << "Cannot write {folder}: Not a directory.";
        QTest::newRow("ReadOnlyFolder") << "readOnlyFolder"
                                        << "Cannot write {folder}/holidays.tsv: Permission denied.";
        QTest::newRow("ReadOnlyFile") << "readOnlyFile"
                                      << "Cannot write {folder}/holidays.tsv: Permission denied.";
    }
    void anUnwritableFileIsNamed() {
        QFETCH(QString, how);
        QFETCH(QString, box);
        if (how != "folderIsAFile" && ::geteuid() == 0) QSKIP("root writes where others cannot");
        const QByteArray before = how == "folderIsAFile" ? "not a folder" : kFixture;
        const QString kept = how == "folderIsAFile" ? Folder() : DaysFile();
        WriteFile(kept, before);
        if (how == "readOnlyFolder") {
            QCOMPARE(::chmod(QFile::encodeName(Folder()).constData(), 0555), 0);
        } else if (how == "readOnlyFile") {
            QVERIFY(QFile::setPermissions(DaysFile(), QFile::ReadOwner));
        }
        Open({2026, 12, 16});
        InAddDay([&](QDialog* dialog) {
            auto* name = In<QLineEdit>(dialog, "Edt_Name");
            name->setText(QStringLiteral("회사 휴무"));
            QTest::keyClick(name, Qt::Key_Return);
            QCOMPARE(errorBoxes_, QStringList{QString(box).replace("{folder}", Folder())});
            QVERIFY(dialog->isVisible());
            QCOMPARE(name->text(), QStringLiteral("회사 휴무"));
            QTest::keyClick(name, Qt::Key_Escape);
        });
        errorBoxes_.clear();
        QCOMPARE(ReadFile(kept), before);
        if (how != "folderIsAFile") QCOMPARE(FolderEntries(), QStringList{"holidays.tsv"});
    }

    // A file that weekcal would refuse whole is not written: the dialog
    // says why when it opens, and OK is unavailable.
    void aRefusedFileIsNotWritten_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        const QString refused =
            QStringLiteral("weekcal이 읽지 않는 파일이어서 날을 더할 수 없습니다. ");
        QTest::newRow("TooLarge") << QByteArray(int(kMaxUserHolidaysFileSize) + 1, '#')
                                  << refused + "파일이 1 MiB보다 큽니다.";
        QTest::newRow("NulByte") << QByteArray("# a\n# b\0\n", 9)
                                 << refused +
                                        "2번째 줄에 NUL 바이트가 있어 텍스트 파일이 아닙니다.";
        QTest::newRow("NotUtf8") << QByteArray("# a\n\xff\n")
                                 << refused + "2번째 줄이 UTF-8이 아니어서 텍스트 파일이 아닙니다.";
    }
    void aRefusedFileIsNotWritten() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        WriteFile(DaysFile(), content);
        StandardErrorOf([this] { Open({2026, 12, 16}); });
        InAddDay([&](QDialog* dialog) {
            QCOMPARE(In<QLabel>(dialog, "Lbl_File")->text(), reason);
            auto* name = In<QLineEdit>(dialog, "Edt_Name");
            name->setText(QStringLiteral("회사 휴무"));
            QVERIFY(!OkButton(dialog)->isEnabled());
            QTest::keyClick(name, Qt::Key_Return);
            QVERIFY(dialog->isVisible());
            QTest::keyClick(name, Qt::Key_Escape);
        });
        QCOMPARE(ReadFile(DaysFile()), content);
    }

    // A file that becomes one weekcal refuses while the dialog is open is
    // read again at OK, left as it is, and the dialog says why.
    void aFileRefusedAtOkIsNotWritten() {
        WriteFile(DaysFile(), kFixture);
        Open({2026, 12, 16});
        InAddDay([](QDialog* dialog) {
            auto* name = In<QLineEdit>(dialog, "Edt_Name");
            name->setText(QStringLiteral("회사 휴무"));
            WriteFile(DaysFile(), QByteArray("\0", 1));
            QTest::keyClick(name, Qt::Key_Return);
            QVERIFY(dialog->isVisible());
            QCOMPARE(In<QLabel>(dialog, "Lbl_File")->text(),
                     QStringLiteral("weekcal이 읽지 않는 파일이어서 날을 더할 수 없습니다. "
                                    "1번째 줄에 NUL 바이트가 있어 텍스트 파일이 아닙니다."));
            QVERIFY(!OkButton(dialog)->isEnabled());
            QTest::keyClick(name, Qt::Key_Escape);
        });
        QCOMPARE(ReadFile(DaysFile()), QByteArray("\0", 1));
    }

    // A name the file's reader would not read keeps OK unavailable, with
    // the reason shown; Escape changes nothing.
    void aBadNameIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("ControlCharacter") << "a\x1b"
                                          << "이름에 제어 문자(U+001B)를 쓸 수 없습니다.";
        QTest::newRow("TooLong") << QString(101, QChar(0xac00))
                                 << "이름은 100자까지 적을 수 있습니다.";
        QTest::newRow("Blanks") << "   "
                                << "이름을 적어야 합니다.";
    }
    void aBadNameIsRefused() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        Open({2026, 12, 16});
        InAddDay([&](QDialog* dialog) {
            In<QLineEdit>(dialog, "Edt_Name")->setText(name);
            QCOMPARE(In<QLabel>(dialog, "Lbl_NameReason")->text(), reason);
            QVERIFY(!OkButton(dialog)->isEnabled());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QVERIFY(!QFileInfo::exists(DaysFile()));
    }

    // A name loses the blanks at its ends as its line does (TrimmedName):
    // tabs, spaces and ideographic spaces. A field of blanks alone keeps OK
    // unavailable and says why, on the screen and to a screen reader; a
    // name among blanks is written without them.
    void blanksAroundANameAreDropped_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kept");  // empty: no name is left
        QTest::newRow("IdeographicSpaceAlone") << "\u3000"
                                               << "";
        QTest::newRow("TabsSpacesAndIdeographicSpacesAlone") << "\t \u3000\u00a0\t"
                                                             << "";
        QTest::newRow("IdeographicSpacesAround") << "\u3000회사 휴무\u3000"
                                                 << "회사 휴무";
        QTest::newRow("TabsAround") << "\t회사 휴무\t"
                                    << "회사 휴무";
        QTest::newRow("NoBreakSpaceAndSpaceAround") << "\u00a0회사 휴무 "
                                                    << "회사 휴무";
    }
    void blanksAroundANameAreDropped() {
        QFETCH(QString, name);
        QFETCH(QString, kept);
        Open({2026, 12, 16});
        InAddDay([&](QDialog* dialog) {
            auto* nameField = In<QLineEdit>(dialog, "Edt_Name");
            nameField->setText(name);
            const QString reason = kept.isEmpty() ? QStringLiteral("이름을 적어야 합니다.") : "";
            QCOMPARE(In<QLabel>(dialog, "Lbl_NameReason")->text(), reason);
            QCOMPARE(nameField->accessibleDescription(), reason);
            QCOMPARE(OkButton(dialog)->isEnabled(), !kept.isEmpty());
            if (kept.isEmpty()) {
                QTest::keyClick(nameField, Qt::Key_Return);
                QVERIFY(dialog->isVisible());
                QTest::keyClick(nameField, Qt::Key_Escape);
                return;
            }
            QCOMPARE(qobject_cast<TAddDayDialog*>(dialog)->AddedName(), kept);
            QTest::mouseClick(OkButton(dialog), Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        });
        const QByteArray line = "2026-12-16\t" + kept.toUtf8() + "\n";
        QCOMPARE(ReadFile(DaysFile()), kept.isEmpty() ? QByteArray() : line);
    }

    // 내 날 파일 열기 makes the missing file with its header, which reads
    // as no days and no bad lines, and hands it to the desktop; a file
    // that exists is handed on as it is.
    void openingTheFile() {
        Open({2026, 12, 16});
        Form1->Act_OpenUserFile->trigger();
        QCOMPARE(opened_, QList<QUrl>{QUrl::fromLocalFile(DaysFile())});
        const QByteArray made = ReadFile(DaysFile());
        QCOMPARE(made, QByteArray(kUserFileHeader.data(), qsizetype(kUserFileHeader.size())));
        const UserHolidays read = ReadUserHolidays(made.toStdString(), "holidays.tsv");
        QVERIFY(read.Days.empty());
        QCOMPARE(read.Errors.size(), std::size_t(0));
        WriteFile(DaysFile(), kFixture);
        Form1->Act_OpenUserFile->trigger();
        QCOMPARE(opened_.size(), 2);
        QCOMPARE(ReadFile(DaysFile()), kFixture);
        QCOMPARE(errorBoxes_, QStringList());
    }

    // A window that becomes active reads a changed file again and shows
    // its days; its bad lines are named once for each new content, not
    // for a file written again with the same bytes.
    void activationReadsAChangedFile() {
        Open({2026, 12, 16});
        QWidget other;
        const auto activateAgain = [&] {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other, kHangGuardMs));
            Form1->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form1, kHangGuardMs));
        };
        const QByteArray content = "2026-12-17\tedited\n2026-13-01\tbad\n";
        WriteFile(DaysFile(), content);
        const QString named =
            QStringLiteral("weekcal: ") + DaysFile() +
            QStringLiteral(":2: invalid date '2026-13-01': there is no month 13\n");
        QCOMPARE(StandardErrorOf(activateAgain), named);
        QVERIFY(Description(5).contains(QStringLiteral("edited")));
        QCOMPARE(StandardErrorOf(activateAgain), QString());
        WriteFile(DaysFile(), content);
        QCOMPARE(StandardErrorOf(activateAgain), QString());
        QFile::remove(DaysFile());
        QCOMPARE(StandardErrorOf(activateAgain), QString());
        QVERIFY(!Description(5).contains(QStringLiteral("edited")));
    }
};

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    AddDayTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AddDayTest.moc"
