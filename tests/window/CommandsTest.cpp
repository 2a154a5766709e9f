// Tests of the window's two commands, 이번 주 (Ctrl+T) and 날짜로 이동
// (Ctrl+G), given by real key events, from the grid's context menu too,
// of the choices in every dialog the window opens, and of today's mark in
// the row, which follows the application's clock:
// on the offscreen platform, with a fixed clock that the test moves. The
// announcements are checked by accessibility_tests.

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "HangGuard.h"
#include "WhileShown.h"
#include "cli/HelpText.h"
#include "ui/Unit1.h"
#include "widgets/TApplication.h"

using namespace weekcal;

namespace {

constexpr CivilDate kToday{2026, 12, 16};  // a Wednesday: week 3, column 4

TStringGrid* Grid() {
    return Form1->StringGrid1;
}

QStringList Captions() {
    return {Form1->Edt_Year->text(), Form1->Edt_Month->text(), Form1->Edt_Week->text()};
}

QStringList Row() {
    QStringList row;
    for (int col = 1; col <= 7; ++col) row << Grid()->Cell(col, 1);
    return row;
}

QString Description(int col) {
    return Grid()->item(1, col)->data(Qt::AccessibleDescriptionRole).toString();
}

QWidget* Control(const QString& name) {
    return Form1->findChild<QWidget*>(name);
}

// Makes the application's clock read `today`, `toMidnight` ms before its
// end.
void SetClock(const CivilDate& today, std::int64_t toMidnight = 3'600'000) {
    const LocalClockReading reading{today, toMidnight};
    Application->SetLocalClock([reading] { return reading; });
}

QTimer* TodayTimer() {
    return Form1->findChild<QTimer*>(QStringLiteral("TodayTimer"));
}

// Whether `option` is one of a choice of its own: a member of an exclusive
// QButtonGroup, or the only radio button under its parent, where Qt looks
// for the others of an ungrouped one (its parent's children, and theirs).
bool HasAChoiceOfItsOwn(const QRadioButton* option) {
    if (const QButtonGroup* group = option->group()) return group->exclusive();
    return option->parentWidget()->findChildren<QRadioButton*>().size() == 1;
}

// Whether each choice among `options` has exactly one checked: a choice
// is a button group, or the ungrouped radio buttons of one parent.
bool OneCheckedInEachChoice(const QList<QRadioButton*>& options) {
    QHash<const QObject*, int> checked;
    for (const QRadioButton* option : options) {
        const QObject* choice = option->group() ? static_cast<const QObject*>(option->group())
                                                : static_cast<const QObject*>(option->parent());
        checked[choice] += option->isChecked() ? 1 : 0;
    }
    return std::all_of(checked.cbegin(), checked.cend(), [](int count) { return count == 1; });
}

}  // namespace

class CommandsTest : public QObject {
    Q_OBJECT

  private:
    QStringList errorBoxes_;

  private slots:
    void init() {
        errorBoxes_.clear();
        Application->SetErrorPresenter(
            [this](const QString&, const QString& text) { errorBoxes_ << text; });
        SetClock(kToday);
        Application->CreateForm(Form1);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1, kHangGuardMs));
    }

    void cleanup() {
        delete Form1;
        Form1 = nullptr;
        QCOMPARE(errorBoxes_, QStringList());
    }

    // Ctrl+T opens today's week from whichever control has the focus, and
    // the focus stays there.
    void thisWeekFromEveryKindOfControl_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("Grid") << "StringGrid1";
        QTest::newRow("Edit") << "Edt_Month";
        QTest::newRow("StepButton") << "Btn_YearNext";
        QTest::newRow("Dispaly") << "Button1";
    }
    void thisWeekFromEveryKindOfControl() {
        QFETCH(QString, control);
        QWidget* focused = Control(control);
        focused->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), focused);
        QTest::keyClick(focused, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(Captions(), (QStringList{"2026년", "12월", "3주"}));
        QCOMPARE(Row(), (QStringList{"13", "14", "15", "16", "17", "18", "19"}));
        QCOMPARE(Grid()->currentColumn(), 4);
        QCOMPARE(Grid()->currentRow(), 1);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(Form1->Edt_Year->Tag(), 2026);
        QCOMPARE(Form1->Edt_Month->Tag(), 12);
        QCOMPARE(Form1->Edt_Week->Tag(), 3);
    }

    // A date past the week that holds the 29th opens week 1 of the next
    // month, as --today does.
    void thisWeekAtTheEndOfAYear() {
        SetClock({2023, 12, 31});
        QTest::keyClick(Grid(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(Captions(), (QStringList{"2024년", " 1월", "1주"}));
        QCOMPARE(Row(), (QStringList{"31", "01", "02", "03", "04", "05", "06"}));
        QCOMPARE(Grid()->currentColumn(), 1);
    }

    // A clock outside the shown years gets the error box and nothing
    // changes.
    void thisWeekOfAClockOutsideTheShownYears() {
        SetClock({99, 12, 31});
        QTest::keyClick(Grid(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(errorBoxes_,
                 QStringList{"Cannot show today's date '0099-12-31': years below 100 are read as "
                             "two-digit years; weekcal shows years 100 to 9999."});
        errorBoxes_.clear();
        QCOMPARE(Captions(), (QStringList{"2008년", "12월", "1주"}));
        QCOMPARE(Row(), QStringList(7, QString()));
    }

    // Today's day is bold and described as today; no other day is.
    void todayIsMarked() {
        QTest::keyClick(Grid(), Qt::Key_T, Qt::ControlModifier);
        for (int col = 1; col <= 7; ++col) QCOMPARE(Grid()->CellBold(col, 1), col == 4);
        QCOMPARE(Description(4), QStringLiteral("2026년 12월 16일 수요일, 오늘, 음력 11월 8일"));
        QCOMPARE(Description(3), QStringLiteral("2026년 12월 15일 화요일, 음력 11월 7일"));
        QCOMPARE(Description(5), QStringLiteral("2026년 12월 17일 목요일, 음력 11월 9일"));
        // The tooltip has the date, the lunar date and the day's
        // sexagenary names, without "오늘".
        QCOMPARE(Grid()->item(1, 4)->toolTip(),
                 QStringLiteral("2026년 12월 16일 수요일\n음력 11월 8일\n병오년 경자월 갑자일"));
    }

    // The timer runs to the clock's next midnight, precisely; when it runs
    // out, the mark moves to the new day and the timer to the next
    // midnight.
    void markMovesAtMidnight() {
        SetClock(kToday, 1500);
        QTest::keyClick(Grid(), Qt::Key_T, Qt::ControlModifier);
        QTimer* timer = TodayTimer();
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        QCOMPARE(timer->interval(), 1500);
        SetClock({2026, 12, 17}, 86'400'000);
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        for (int col = 1; col <= 7; ++col) QCOMPARE(Grid()->CellBold(col, 1), col == 5);
        QCOMPARE(Description(4), QStringLiteral("2026년 12월 16일 수요일, 음력 11월 8일"));
        QCOMPARE(Description(5), QStringLiteral("2026년 12월 17일 목요일, 오늘, 음력 11월 9일"));
        QCOMPARE(timer->interval(), 86'400'000);
        QVERIFY(timer->isActive());
        // The row, the selection and the current cell stay as they were.
        QCOMPARE(Captions(), (QStringList{"2026년", "12월", "3주"}));
        QCOMPARE(Grid()->currentColumn(), 4);
    }

    // A window that becomes active reads the clock again: a machine woken
    // after midnight moves the mark before the timer runs out.
    void markMovesWhenTheWindowIsActivated() {
        QTest::keyClick(Grid(), Qt::Key_T, Qt::ControlModifier);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other, kHangGuardMs));
        SetClock({2026, 12, 19}, 5000);
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1, kHangGuardMs));
        for (int col = 1; col <= 7; ++col) QCOMPARE(Grid()->CellBold(col, 1), col == 7);
        QCOMPARE(TodayTimer()->interval(), 5000);
    }

    // A row without today has no mark; the usual start has no row at all.
    void noMarkOutsideTodaysWeek() {
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);  // 2008년 12월 1주
        for (int col = 1; col <= 7; ++col) {
            QVERIFY(!Grid()->CellBold(col, 1));
            QVERIFY(!Description(col).contains(QStringLiteral("오늘")));
        }
    }

    // Ctrl+G opens the dialog on today's date while the row is empty; a
    // date typed into its field and Enter open that date's week, and the
    // focus is back where it was.
    void goToDateByKeys() {
        QWidget* focused = Form1->Btn_WeekNext;
        focused->setFocus(Qt::TabFocusReason);
        WhileShown<QDialog>(
            [&] { QTest::keyClick(focused, Qt::Key_G, Qt::ControlModifier); },
            [](QDialog* dialog) {
                QCOMPARE(dialog->objectName(), QStringLiteral("GoToDateDialog"));
                QCOMPARE(dialog->windowTitle(), QStringLiteral("날짜로 이동"));
                QVERIFY(dialog->isModal());
                auto* field = dialog->findChild<QLineEdit*>("Edt_Date");
                QCOMPARE(field->text(), QStringLiteral("2026-12-16"));
                QCOMPARE(field->selectedText(), field->text());
                // The field takes the focus once the dialog is active.
                QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; },
                                        kHangGuardMs));
                // Typed over the whole suggestion, as the field writes dates.
                QTest::keyClicks(field, "2026-08-30");
                QCOMPARE(field->text(), QStringLiteral("2026-08-30"));
                QTest::keyClick(field, Qt::Key_Return);
            });
        QCOMPARE(Captions(), (QStringList{"2026년", " 9월", "1주"}));
        QCOMPARE(Row(), (QStringList{"30", "31", "01", "02", "03", "04", "05"}));
        QCOMPARE(Grid()->currentColumn(), 1);
        // The window manager gives the window the focus back; the offscreen
        // platform has none, so the test does.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1, kHangGuardMs));
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    // A date typed as people type it, into the dialog's first state, after
    // a click into the field, after Ctrl+A or pasted with Ctrl+V, stays in
    // the field as typed and Enter opens its week; a text that is no date
    // weekcal can show leaves OK unavailable, says why, and Enter keeps the
    // dialog open.
    void goToDateTakesWhatIsTyped_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");  // empty: the date is taken
        const QString taken;
        QTest::newRow("FirstStateDashes") << "type"
                                          << "2031-02-28" << taken;
        QTest::newRow("FirstStateOneDigitMonth") << "type"
                                                 << "2031-2-28" << taken;
        QTest::newRow("FirstStateEightDigits") << "type"
                                               << "20310228" << taken;
        QTest::newRow("FirstStateKoreanDots") << "type"
                                              << "2031. 2. 28." << taken;
        QTest::newRow("AfterAClick") << "click"
                                     << "2031-02-28" << taken;
        QTest::newRow("AfterCtrlA") << "selectAll"
                                    << "2031-2-28" << taken;
        QTest::newRow("PastedWithCtrlV") << "paste"
                                         << "2031-02-28" << taken;
        QTest::newRow("PastedWithBlanks") << "paste"
                                          << " 2031-02-28 " << taken;
        QTest::newRow("February30") << "type"
                                    << "2031-02-30"
                                    << "2031년 2월은 28일까지 있습니다.";
        QTest::newRow("Year99") << "type"
                                << "0099-12-31"
                                << "weekcal은 100년부터 9999년까지 보여 줍니다. 99년까지는 두 "
                                   "자리 연도로 읽힙니다.";
        QTest::newRow("Letters") << "type"
                                 << "abc"
                                 << "날짜는 2031-02-28처럼 연-월-일로 적습니다.";
        QTest::newRow("PastedNonsense") << "paste"
                                        << "2031-02-28T10:00"
                                        << "날짜는 2031-02-28처럼 연-월-일로 적습니다.";
    }
    void goToDateTakesWhatIsTyped() {
        QFETCH(QString, how);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        Grid()->setFocus(Qt::TabFocusReason);
        InGoToDate(Grid(), [&](QDialog* dialog, QLineEdit* field) {
            if (how == "click") {
                QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
            } else if (how == "selectAll") {
                QTest::keyClick(field, Qt::Key_End);
                QVERIFY(!field->hasSelectedText());
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            }
            if (how == "paste") {
                QGuiApplication::clipboard()->setText(typed);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(field, typed);
            }
            QCOMPARE(field->text(), typed);
            auto* ok =
                dialog->findChild<QDialogButtonBox*>("Box_Buttons")->button(QDialogButtonBox::Ok);
            QCOMPARE(ok->isEnabled(), reason.isEmpty());
            QCOMPARE(dialog->findChild<QLabel*>("Lbl_Reason")->text(), reason);
            // The reason is the field's description once the focus has
            // left it, and still when it comes back.
            QTest::keyClick(field, Qt::Key_Tab);
            QVERIFY(!field->hasFocus());
            QCOMPARE(field->accessibleDescription(), reason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), field);
            QCOMPARE(field->accessibleDescription(), reason);
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(dialog->isVisible(), !reason.isEmpty());
        });
        if (reason.isEmpty()) {
            QCOMPARE(Captions(), (QStringList{"2031년", " 2월", "5주"}));
            QCOMPARE(Row(), (QStringList{"23", "24", "25", "26", "27", "28", "01"}));
            QCOMPARE(Grid()->currentColumn(), 6);
        } else {
            QCOMPARE(Captions(), (QStringList{"2008년", "12월", "1주"}));
            QCOMPARE(Row(), (QStringList{"", "", "", "", "", "", ""}));
        }
    }

    // 음력 (Alt+L) writes the field's day as its lunar date; a lunar date
    // typed then, in the leap month with 윤달 (Alt+E), opens its solar
    // day's week, and a lunar date that does not exist is refused with
    // the reason.
    void goToLunarDate_data() {
        QTest::addColumn<bool>("leap");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");  // empty: the date is taken
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("column");
        const QString taken;
        QTest::newRow("Chuseok2025")
            << false << "2025-08-15" << taken << QStringList{"2025년", "10월", "2주"} << 2;
        QTest::newRow("LeapMonth2025")
            << true << "2025-6-1" << taken << QStringList{"2025년", " 7월", "4주"} << 6;
        QTest::newRow("Day30OfMonth2")
            << false << "20270230" << taken << QStringList{"2027년", " 4월", "2주"} << 3;
        QTest::newRow("NoLeapMonthThatYear")
            << true << "2027-01-01"
            << "음력 2027년에는 윤달이 없습니다." << QStringList{} << 0;
        QTest::newRow("Day30OfAShortMonth")
            << false << "2031-02-30"
            << "음력 2031년 2월은 29일까지 있습니다." << QStringList{} << 0;
        QTest::newRow("PastTheTables")
            << false << "2201-01-01"
            << "음력 날짜는 1391년 1월 1일부터 2200년 11월 25일까지만 지원합니다." << QStringList{}
            << 0;
    }
    void goToLunarDate() {
        QFETCH(bool, leap);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QFETCH(QStringList, captions);
        QFETCH(int, column);
        InGoToDate(Grid(), [&](QDialog* dialog, QLineEdit* field) {
            auto* leapMonth = dialog->findChild<QCheckBox*>("Chk_Leap");
            QVERIFY(!leapMonth->isEnabled());
            auto* lunar = dialog->findChild<QRadioButton*>("Opt_Lunar");
            QTest::keyClick(field, Qt::Key_L, Qt::AltModifier);
            // A mnemonic clicks its button a moment later, as a click.
            QVERIFY(QTest::qWaitFor([&] { return lunar->isChecked(); }, kHangGuardMs));
            QCOMPARE(field->text(), QStringLiteral("2026-11-08"));  // today, 2026-12-16
            QVERIFY(leapMonth->isEnabled());
            if (leap) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
                QVERIFY(QTest::qWaitFor([&] { return leapMonth->isChecked(); }, kHangGuardMs));
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), field);
            QTest::keyClicks(field, typed);
            QCOMPARE(field->text(), typed);
            QCOMPARE(dialog->findChild<QDialogButtonBox*>("Box_Buttons")
                         ->button(QDialogButtonBox::Ok)
                         ->isEnabled(),
                     reason.isEmpty());
            QCOMPARE(dialog->findChild<QLabel*>("Lbl_Reason")->text(), reason);
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(dialog->isVisible(), !reason.isEmpty());
        });
        if (!reason.isEmpty()) {
            QCOMPARE(Captions(), (QStringList{"2008년", "12월", "1주"}));
            return;
        }
        QCOMPARE(Captions(), captions);
        QCOMPARE(Grid()->currentColumn(), column);
    }

    // Back to 양력 (Alt+S), the field's lunar date is written as its solar
    // day, and 윤달 is cleared and unavailable.
    void goToDateBackToSolar() {
        InGoToDate(Grid(), [&](QDialog* dialog, QLineEdit* field) {
            auto* leapMonth = dialog->findChild<QCheckBox*>("Chk_Leap");
            auto* solar = dialog->findChild<QRadioButton*>("Opt_Solar");
            QTest::keyClick(field, Qt::Key_L, Qt::AltModifier);
            QVERIFY(QTest::qWaitFor([&] { return !solar->isChecked(); }, kHangGuardMs));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
            QVERIFY(QTest::qWaitFor([&] { return leapMonth->isChecked(); }, kHangGuardMs));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
            QTest::keyClicks(field, "2025-06-01");
            QTest::keyClick(field, Qt::Key_S, Qt::AltModifier);
            QVERIFY(QTest::qWaitFor([&] { return solar->isChecked(); }, kHangGuardMs));
            QCOMPARE(field->text(), QStringLiteral("2025-07-25"));
            QVERIFY(!leapMonth->isChecked());
            QVERIFY(!leapMonth->isEnabled());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
    }

    // The calendar drops down by its button and by Alt+Down, on the
    // field's date; a day chosen there goes into the field.
    void goToDateCalendarPopup_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Button") << true;
        QTest::newRow("AltDown") << false;
    }
    void goToDateCalendarPopup() {
        QFETCH(bool, byButton);
        InGoToDate(Grid(), [&](QDialog* dialog, QLineEdit* field) {
            QTest::keyClicks(field, "2031-2-28");
            if (byButton) {
                QTest::mouseClick(dialog->findChild<QToolButton*>("Btn_Calendar"), Qt::LeftButton);
            } else {
                QTest::keyClick(field, Qt::Key_Down, Qt::AltModifier);
            }
            auto* calendar = qobject_cast<QCalendarWidget*>(QApplication::activePopupWidget());
            QVERIFY(calendar);
            QCOMPARE(calendar->selectedDate(), QDate(2031, 2, 28));
            QCOMPARE(calendar->firstDayOfWeek(), Qt::Sunday);
            QCOMPARE(calendar->minimumDate(), QDate(100, 1, 1));
            QCOMPARE(calendar->maximumDate(), QDate(9999, 12, 31));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!calendar->isVisible());
            QCOMPARE(field->text(), QStringLiteral("2031-03-01"));
            QCOMPARE(QApplication::focusWidget(), field);
            QTest::keyClick(field, Qt::Key_Return);
        });
        QCOMPARE(Captions(), (QStringList{"2031년", " 3월", "1주"}));
        QCOMPARE(Grid()->currentColumn(), 7);
    }

    // In each dialog the window opens, every radio button is one of a
    // choice of its own, and whichever two are clicked one after the
    // other, each choice has exactly one checked after every click.
    void everyDialogKeepsOneCheckedInEachChoice_data() {
        QTest::addColumn<QKeySequence>("opening");
        QTest::newRow("GoToDate") << QKeySequence(Qt::CTRL | Qt::Key_G);
        QTest::newRow("AddDay") << QKeySequence(Qt::CTRL | Qt::Key_N);
    }
    void everyDialogKeepsOneCheckedInEachChoice() {
        QFETCH(QKeySequence, opening);
        const QKeyCombination key = opening[0];
        bool walked = false;
        WhileShown<QDialog>(
            [key] { QTest::keyClick(Grid(), key.key(), key.keyboardModifiers()); },
            [&](QDialog* dialog) {
                const QList<QRadioButton*> options = dialog->findChildren<QRadioButton*>();
                QVERIFY(options.size() >= 2);
                QVERIFY(OneCheckedInEachChoice(options));
                for (QRadioButton* first : options) {
                    for (QRadioButton* second : options) {
                        for (QRadioButton* clicked : {first, second}) {
                            QTest::mouseClick(clicked, Qt::LeftButton);
                            QVERIFY2(clicked->isChecked(), qPrintable(clicked->objectName()));
                            QVERIFY2(OneCheckedInEachChoice(options),
                                     qPrintable(first->objectName() + QLatin1String(", ") +
                                                second->objectName()));
                        }
                    }
                }
                for (const QRadioButton* option : options) {
                    QVERIFY2(HasAChoiceOfItsOwn(option), qPrintable(option->objectName()));
                }
                walked = true;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
        QVERIFY(walked);
    }

    // Once the row is filled, the dialog starts on the current cell's day;
    // the OK button opens it too.
    void goToDateStartsOnTheCurrentDay() {
        QTest::keyClick(Grid(), Qt::Key_T, Qt::ControlModifier);
        QTest::keyClick(Grid(), Qt::Key_Right);  // Thursday 17
        WhileShown<QDialog>(
            [] { QTest::keyClick(Grid(), Qt::Key_G, Qt::ControlModifier); },
            [](QDialog* dialog) {
                auto* field = dialog->findChild<QLineEdit*>("Edt_Date");
                QCOMPARE(field->text(), QStringLiteral("2026-12-17"));
                field->setText(QStringLiteral("2023-12-31"));
                auto* box = dialog->findChild<QDialogButtonBox*>("Box_Buttons");
                QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("확인"));
                QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
            });
        QCOMPARE(Captions(), (QStringList{"2024년", " 1월", "1주"}));
        QCOMPARE(Grid()->currentColumn(), 1);
    }

    // Escape and Cancel change nothing, whatever the field holds.
    void goToDateCancelled_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("Cancel") << false;
    }
    void goToDateCancelled() {
        QFETCH(bool, byEscape);
        QTest::keyClick(Grid(), Qt::Key_T, Qt::ControlModifier);
        QTest::keyClick(Grid(), Qt::Key_Left);
        WhileShown<QDialog>(
            [] { QTest::keyClick(Grid(), Qt::Key_G, Qt::ControlModifier); },
            [byEscape](QDialog* dialog) {
                dialog->findChild<QLineEdit*>("Edt_Date")->setText(QStringLiteral("1999-01-01"));
                auto* box = dialog->findChild<QDialogButtonBox*>("Box_Buttons");
                QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("취소"));
                if (byEscape) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                } else {
                    QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
                }
            });
        QCOMPARE(Captions(), (QStringList{"2026년", "12월", "3주"}));
        QCOMPARE(Grid()->currentColumn(), 3);
    }

    // Shift+F10 in the grid opens its menu of the four commands, with their
    // shortcuts, and the two check items; its first item is this week.
    void contextMenuByShiftF10() {
        Grid()->setFocus(Qt::TabFocusReason);
        WhileShown<QMenu>(
            [] { QTest::keyClick(Grid(), Qt::Key_F10, Qt::ShiftModifier); },
            [](QMenu* menu) {
                QStringList items;
                for (const QAction* action : menu->actions()) {
                    items << action->text() + QLatin1Char('\t') + action->shortcut().toString();
                }
                QCOMPARE(items, (QStringList{"이번 주\tCtrl+T", "날짜로 이동…\tCtrl+G",
                                             "내 날 추가…\tCtrl+N", "내 날 파일 열기\t",
                                             "휴일 색 표시\t", "음력·절기 표시\t"}));
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            });
        QCOMPARE(Captions(), (QStringList{"2026년", "12월", "3주"}));
        QCOMPARE(Grid()->currentColumn(), 4);
    }

    // The menu's check items are told to screen readers by their names as
    // menu items that can be checked, with their state, which follows a
    // choice at once.
    void checkItemsAreSpokenAsCheckable() {
        Grid()->setFocus(Qt::TabFocusReason);
        WhileShown<QMenu>([] { QTest::keyClick(Grid(), Qt::Key_F10, Qt::ShiftModifier); },
                          [](QMenu* menu) {
                              QAccessibleInterface* spoken =
                                  QAccessible::queryAccessibleInterface(menu);
                              QVERIFY(spoken);
                              QCOMPARE(spoken->childCount(), 6);
                              const QStringList names{"휴일 색 표시", "음력·절기 표시"};
                              for (int k = 0; k < 2; ++k) {
                                  QAccessibleInterface* item = spoken->child(4 + k);
                                  QVERIFY(item);
                                  QCOMPARE(item->text(QAccessible::Name), names[k]);
                                  QCOMPARE(item->role(), QAccessible::MenuItem);
                                  QVERIFY(item->state().checkable);
                                  QVERIFY(!item->state().checked);
                              }
                              Form1->Act_AlmanacLine->trigger();
                              QVERIFY(spoken->child(5)->state().checked);
                              QVERIFY(!spoken->child(4)->state().checked);
                              QTest::keyClick(menu, Qt::Key_Escape);
                          });
        QVERIFY(Grid()->NotesShown());
        Form1->Act_AlmanacLine->trigger();
    }

    // --help lists the key of each command.
    void helpNamesEveryShortcut() {
        const QString help = QString::fromStdString(HelpText());
        const QList<QAction*> actions = Form1->actions();
        QCOMPARE(actions.size(), 3);
        for (const QAction* action : actions) {
            const QString key = action->shortcut().toString();
            QVERIFY2(help.contains("\n  " + key + " "), qPrintable(key));
            QVERIFY2(help.contains(action->text().remove(QChar(0x2026))), qPrintable(key));
        }
    }

    // A right click on a day opens the menu and moves neither the current
    // cell nor the selection. The press goes to the window as the platform
    // delivers it, and Qt makes the menu event of it as on a desktop.
    void rightClickKeepsTheCurrentCell() {
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        Grid()->setFocus(Qt::TabFocusReason);
        Grid()->setCurrentCell(1, 2);
        QWidget* viewport = Grid()->viewport();
        const QPoint onSaturday =
            viewport->mapTo(Form1, Grid()->visualRect(Grid()->model()->index(1, 7)).center());
        QWindow* window = Form1->windowHandle();
        bool menuShown = false;
        WhileShown<QMenu>(
            [&] {
                QTest::mousePress(window, Qt::RightButton, {}, onSaturday);
                QTest::mouseRelease(window, Qt::RightButton, {}, onSaturday);
            },
            [&](QMenu* menu) {
                menuShown = true;
                QCOMPARE(menu->actions().size(), 6);
                QTest::keyClick(menu, Qt::Key_Escape);
            });
        QVERIFY(menuShown);
        QCOMPARE(Grid()->currentColumn(), 2);
        QCOMPARE(Grid()->selectedItems().size(), 1);
        QCOMPARE(Grid()->selectedItems().front()->column(), 2);
        QCOMPARE(Captions(), (QStringList{"2008년", "12월", "1주"}));
    }
};

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    CommandsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CommandsTest.moc"
