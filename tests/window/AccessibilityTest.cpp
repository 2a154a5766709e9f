// What the window tells screen readers through Qt's accessibility layer:
// the interfaces a screen reader queries, and the events it is sent, caught
// by an update handler in place of the platform's accessibility bridge.
// Qt's widgets send these events only while the platform's accessibility is
// active, which the offscreen platform never is, so the test runs on a
// virtual X display in a private D-Bus session with the accessibility bus
// switched on. What Orca makes of the events is checked by the
// screen_reader_orca test.

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <vector>

#include "HangGuard.h"
#include "WhileShown.h"
#include "korean/UserHolidays.h"
#include "ui/Unit1.h"
#include "widgets/TApplication.h"

using namespace weekcal;

namespace {

// One event as the platform's bridge would have been sent it.
struct Told {
    QAccessible::Event Type;
    QObject* Object;
    int Child;
    QAccessible::Role Role;  // of the object, or of the child if any
    QString Name;
    QString Description;
    // Whether the interface is whole, as the platform's bridge asks before
    // it tells anything, and the object of its parent.
    bool Valid;
    QObject* Parent;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QString Message;  // of an announcement
    QAccessible::AnnouncementPoliteness Politeness{};
#endif
};

std::vector<Told> told;

void Catch(QAccessibleEvent* event) {
    // The child's interface when the event names a child.
    QAccessibleInterface* accessible = event->accessibleInterface();
    Told caught{};
    caught.Type = event->type();
    caught.Object = event->object();
    caught.Child = event->child();
    caught.Role = accessible ? accessible->role() : QAccessible::NoRole;
    caught.Name = accessible ? accessible->text(QAccessible::Name) : QString();
    caught.Description = accessible ? accessible->text(QAccessible::Description) : QString();
    caught.Valid = accessible && accessible->isValid();
    QAccessibleInterface* parent = accessible ? accessible->parent() : nullptr;
    caught.Parent = parent ? parent->object() : nullptr;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        const auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
        caught.Message = announcement->message();
        caught.Politeness = announcement->politeness();
    }
#endif
    told.push_back(caught);
}

// What was announced since the last clear: from Qt 6.8 on the messages of
// announcement events, before it the names of the notifications shown.
QStringList Announced() {
    QStringList texts;
    for (const Told& event : told) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event.Type == QAccessible::Announcement) texts << event.Message;
#else
        if (event.Type == QAccessible::ObjectShow && event.Role == QAccessible::Notification) {
            texts << event.Name;
        }
#endif
    }
    return texts;
}

// The day names under which a std::chrono::weekday's c_encoding (Sunday 0)
// is spoken.
const QStringList kKoreanDays{"일", "월", "화", "수", "목", "금", "토"};

// The text and full date of the day cells of the week from `sunday` on, by
// the standard library's calendar, each as "name <text>" and
// "description <date>" of its column, sorted.
// The cells of a week whose days all lie in one lunar month, from the
// Sunday's day of that month, `lunarDay`, on; `between` has what a
// column's description says between its date and its lunar date, such as
// a solar term.
QStringList WeekCells(std::chrono::sys_days sunday, int lunarMonth, int lunarDay,
                      const QHash<int, QString>& between = {}) {
    QStringList cells;
    for (int col = 1; col <= 7; ++col) {
        const std::chrono::sys_days day = sunday + std::chrono::days{col - 1};
        const std::chrono::year_month_day date{day};
        const QString weekday = kKoreanDays[int(std::chrono::weekday{day}.c_encoding())];
        cells << QStringLiteral("%1 name %2").arg(col).arg(unsigned(date.day()), 2, 10, QChar('0'));
        cells << QStringLiteral("%1 description %2년 %3월 %4일 %5요일, %6음력 %7월 %8일")
                     .arg(col)
                     .arg(int(date.year()))
                     .arg(unsigned(date.month()))
                     .arg(unsigned(date.day()))
                     .arg(weekday)
                     .arg(between.contains(col) ? between[col] + ", " : QString())
                     .arg(lunarMonth)
                     .arg(lunarDay + col - 1);
    }
    cells.sort();
    return cells;
}

template <class Control>
Control* Find(const char* name) {
    Control* control = Form1->findChild<Control*>(QString::fromLatin1(name));
    if (!control) qFatal("no control named %s", name);
    return control;
}

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible) qFatal("no accessible interface");
    return accessible;
}

QAccessibleTableCellInterface* AccessibleCell(int col, int row) {
    QAccessibleInterface* grid = Accessible(Find<TStringGrid>("StringGrid1"));
    QAccessibleInterface* cell = grid->tableInterface()->cellAt(row, col);
    if (!cell || !cell->tableCellInterface()) qFatal("no cell %d, %d", col, row);
    return cell->tableCellInterface();
}

// The names of header cells. Qt makes a new interface for each header cell
// it is asked for; like the platform's bridge, the test hands each to Qt's
// accessibility cache, which deletes it with the grid.
QStringList Names(const QList<QAccessibleInterface*>& interfaces) {
    QStringList names;
    for (QAccessibleInterface* accessible : interfaces) {
        QAccessible::uniqueId(accessible);
        names << accessible->text(QAccessible::Name);
    }
    return names;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private:
    int errorBoxes_ = 0;

  private slots:
    // The bridge switches on once it has reached the accessibility bus,
    // which starts on demand; the limit is only a hang guard.
    void initTestCase() {
        QVERIFY(QTest::qWaitFor([] { return QAccessible::isActive(); }, kHangGuardMs));
    }

    void init() {
        errorBoxes_ = 0;
        Application->SetErrorPresenter([this](const QString&, const QString&) { ++errorBoxes_; });
        Application->CreateForm(Form1);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1, kHangGuardMs));
        // No window manager activates the window on the virtual display.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1, kHangGuardMs));
        QCOMPARE(QApplication::activeWindow(), Form1);
        told.clear();
        QAccessible::installUpdateHandler(Catch);
    }

    void cleanup() {
        QAccessible::installUpdateHandler(nullptr);
        delete Form1;
        Form1 = nullptr;
    }

    void formIsAWindowNamedByItsTitle() {
        QAccessibleInterface* form = Accessible(Form1);
        QCOMPARE(form->role(), QAccessible::Window);
        QCOMPARE(form->text(QAccessible::Name), QStringLiteral("Form1"));
    }

    // A day cell's column is named by its day and its row by "날짜"; the
    // headings' own column and row have empty names, never section numbers.
    void cellsNameTheirColumnAndRowByTheHeadings() {
        const QStringList dayNames{"일", "월", "화", "수", "목", "금", "토"};
        for (int col = 0; col <= 7; ++col) {
            for (int row = 0; row <= 1; ++row) {
                QAccessibleTableCellInterface* cell = AccessibleCell(col, row);
                const QString column = col == 0 ? QString() : dayNames[col - 1];
                const QString rowName = row == 0 ? QString() : QStringLiteral("날짜");
                QCOMPARE(Names(cell->columnHeaderCells()), QStringList{column});
                QCOMPARE(Names(cell->rowHeaderCells()), QStringList{rowName});
            }
        }
    }

    // Qt's own line edit reports an empty attribute run at each offset,
    // from which Orca reads the text a character short.
    void editTextIsOneAttributeRunOverTheWholeText_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::newRow("Edt_Year") << "Edt_Year"
                                  << "2008년";
        QTest::newRow("Edt_Month") << "Edt_Month"
                                   << "12월";
        QTest::newRow("Edt_Week") << "Edt_Week"
                                  << "1주";
    }
    void editTextIsOneAttributeRunOverTheWholeText() {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QAccessibleTextInterface* accessible =
            Accessible(Find<TEdit>(edit.toLatin1().constData()))->textInterface();
        QVERIFY(accessible);
        const int length = int(text.size());
        QCOMPARE(accessible->characterCount(), length);
        QCOMPARE(accessible->text(0, length), text);
        for (int offset = 0; offset <= length; ++offset) {
            int start = -1;
            int end = -1;
            accessible->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, length);
        }
    }

    // The edit still selects its text when the focus comes by Tab and drops
    // the selection when it leaves, but only the focus is told; a selection
    // the user makes in the edit is told.
    void focusSelectionOfAnEditIsNotTold() {
        auto* year = Find<TEdit>("Edt_Year");
        const auto selectionsOfYear = [year] {
            int count = 0;
            for (const Told& event : told) {
                count += event.Type == QAccessible::TextSelectionChanged && event.Object == year;
            }
            return count;
        };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), year);
        QCOMPARE(year->selectedText(), QStringLiteral("2008년"));
        QCOMPARE(selectionsOfYear(), 0);

        QTest::keyClick(year, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(selectionsOfYear(), 1);

        QTest::keyClick(year, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<TButton>("Btn_YearPre"));
        QVERIFY(!year->hasSelectedText());
        QCOMPARE(selectionsOfYear(), 1);
    }

    // Each arrow and 표시 announce their result while the focus stays on
    // the button: the stepped value's new caption, then the week and its
    // holidays.
    void aPressAnnouncesTheResult_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("announced");
        QTest::newRow("Btn_YearPre") << "Btn_YearPre"
                                     << "2007년, 2007년 11월 25일 일요일부터 12월 1일 토요일까지";
        QTest::newRow("Btn_YearNext") << "Btn_YearNext"
                                      << "2009년, 2009년 11월 29일 일요일부터 12월 5일 토요일까지";
        QTest::newRow("Btn_MonthPre") << "Btn_MonthPre"
                                      << "11월, 2008년 10월 26일 일요일부터 11월 1일 토요일까지";
        QTest::newRow("Btn_MonthNext")
            << "Btn_MonthNext"
            << "1월, 2007년 12월 30일 일요일부터 2008년 1월 5일 토요일까지, 1월 1일 공휴일";
        QTest::newRow("Btn_WeekPre")
            << "Btn_WeekPre"
            << "5주, 2008년 12월 28일 일요일부터 2009년 1월 3일 토요일까지, 1월 1일 공휴일";
        QTest::newRow("Btn_WeekNext") << "Btn_WeekNext"
                                      << "2주, 2008년 12월 7일 일요일부터 13일 토요일까지";
        QTest::newRow("Button1") << "Button1"
                                 << "2008년 11월 30일 일요일부터 12월 6일 토요일까지";
    }
    void aPressAnnouncesTheResult() {
        QFETCH(QString, button);
        QFETCH(QString, announced);
        auto* pressed = Find<TButton>(button.toLatin1().constData());
        pressed->setFocus(Qt::TabFocusReason);
        told.clear();
        QTest::keyClick(pressed, Qt::Key_Space);
        QCOMPARE(Announced(), QStringList{announced});
        QCOMPARE(QApplication::focusWidget(), pressed);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // A polite announcement of the pressed button, and no notification.
        for (const Told& event : told) {
            if (event.Type == QAccessible::Announcement) {
                QCOMPARE(event.Object, pressed);
                QCOMPARE(event.Politeness, QAccessible::AnnouncementPoliteness::Polite);
            }
            QVERIFY(event.Role != QAccessible::Notification);
        }
#endif
    }

    // A step tells each day cell whose text or full date changed, with the
    // new text as the cell's name or description; what did not change is
    // not told again.
    void aStepTellsTheDayCellsItChanges() {
        using namespace std::chrono;
        auto* grid = Find<TStringGrid>("StringGrid1");
        QAccessibleInterface* table = Accessible(grid);
        const auto cellChanges = [&] {
            QStringList changes;
            for (const Told& event : told) {
                if (event.Object != grid || event.Child < 0) continue;
                if (event.Type != QAccessible::NameChanged &&
                    event.Type != QAccessible::DescriptionChanged) {
                    continue;
                }
                QAccessibleInterface* cell = table->child(event.Child);
                if (!cell || !cell->tableCellInterface())
                    qFatal("change of a child that is no cell");
                if (cell->tableCellInterface()->rowIndex() != 1) qFatal("change of a heading");
                const int col = cell->tableCellInterface()->columnIndex();
                changes
                    << (event.Type == QAccessible::NameChanged
                            ? QStringLiteral("%1 name %2").arg(col).arg(event.Name)
                            : QStringLiteral("%1 description %2").arg(col).arg(event.Description));
            }
            changes.sort();
            return changes;
        };
        auto* weekNext = Find<TButton>("Btn_WeekNext");
        told.clear();
        QTest::mouseClick(weekNext, Qt::LeftButton);
        // 7 December 2008 is the day of 대설.
        QCOMPARE(cellChanges(), WeekCells(sys_days{2008y / December / 7d}, 11, 10, {{1, "대설"}}));

        told.clear();
        QTest::mouseClick(weekNext, Qt::LeftButton);
        QCOMPARE(cellChanges(), WeekCells(sys_days{2008y / December / 14d}, 11, 17));

        // The same week once more: every cell keeps its text and date.
        told.clear();
        QTest::mouseClick(Find<TButton>("Button1"), Qt::LeftButton);
        QCOMPARE(Announced().size(), 1);
        QCOMPARE(cellChanges(), QStringList());
    }

    // 이번 주 (Ctrl+T) announces its result once, from wherever the focus
    // is, with the three captions; today's cell tells its new description.
    void thisWeekAnnouncesTheResultOnce() {
        Application->SetClock([] { return CivilDate{2026, 12, 16}; });
        auto* month = Find<TEdit>("Edt_Month");
        month->setFocus(Qt::TabFocusReason);
        told.clear();
        QTest::keyClick(month, Qt::Key_T, Qt::ControlModifier);
        Application->SetLocalClock(ReadLocalClock);
        QCOMPARE(Announced(),
                 QStringList{"2026년 12월 3주, 2026년 12월 13일 일요일부터 19일 토요일까지"});
        bool todayTold = false;
        for (const Told& event : told) {
            todayTold =
                todayTold || (event.Type == QAccessible::DescriptionChanged &&
                              event.Description == "2026년 12월 16일 수요일, 오늘, 음력 11월 8일");
        }
        QVERIFY(todayTold);
    }

    // 날짜로 이동 (Ctrl+G) announces its result once, when the window has
    // the focus back after the dialog.
    void goToDateAnnouncesTheResultOnceBackInTheWindow() {
        auto* grid = Find<TStringGrid>("StringGrid1");
        grid->setFocus(Qt::TabFocusReason);
        WhileShown<QDialog>([&] { QTest::keyClick(grid, Qt::Key_G, Qt::ControlModifier); },
                            [](QDialog* dialog) {
                                dialog->findChild<QLineEdit*>("Edt_Date")->setText("2026-08-30");
                                told.clear();
                                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                            });
        // No window manager gives the window the focus back.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1, kHangGuardMs));
        const QStringList expected{"2026년 9월 1주, 2026년 8월 30일 일요일부터 9월 5일 토요일까지"};
        QVERIFY(QTest::qWaitFor([] { return !Announced().isEmpty(); }, kHangGuardMs));
        QCoreApplication::processEvents();
        QCOMPARE(Announced(), expected);
    }

    // 내 날 추가 (Ctrl+N) announces the day it added once, when the window
    // has the focus back after the dialog, by its name without the blanks
    // around it; Enter without a name, or with an ideographic space alone,
    // announces why nothing is added, and the dialog stays open.
    void addDayAnnouncesItsResultOnceBackInTheWindow() {
        auto* grid = Find<TStringGrid>("StringGrid1");
        grid->setFocus(Qt::TabFocusReason);
        WhileShown<QDialog>([&] { QTest::keyClick(grid, Qt::Key_N, Qt::ControlModifier); },
                            [](QDialog* dialog) {
                                auto* name = dialog->findChild<QLineEdit*>("Edt_Name");
                                name->setFocus(Qt::TabFocusReason);
                                told.clear();
                                QTest::keyClick(name, Qt::Key_Return);
                                QVERIFY(dialog->isVisible());
                                QCOMPARE(Announced(), QStringList{"이름을 적어야 합니다."});
                                name->setText(QStringLiteral("\u3000"));
                                told.clear();
                                QTest::keyClick(name, Qt::Key_Return);
                                QVERIFY(dialog->isVisible());
                                QCOMPARE(Announced(), QStringList{"이름을 적어야 합니다."});
                                name->setText(QStringLiteral("\u3000회사 휴무\u3000"));
                                told.clear();
                                QTest::keyClick(name, Qt::Key_Return);
                            });
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1, kHangGuardMs));
        QVERIFY(QTest::qWaitFor([] { return !Announced().isEmpty(); }, kHangGuardMs));
        QCoreApplication::processEvents();
        QCOMPARE(Announced(), QStringList{"내 날을 더했습니다: 회사 휴무"});
        QVERIFY(QFile::remove(QString::fromStdString(UserHolidaysPath())));
    }

    // In 날짜로 이동, Enter on a text that is no date announces why, once,
    // and the dialog stays open. The reason becomes the field's
    // description, which a screen reader reads with the field, once the
    // focus has left it: while the field has the focus its description
    // does not change, so that the reason is not spoken twice.
    void goToDateAnnouncesWhyATextIsRefused() {
        auto* grid = Find<TStringGrid>("StringGrid1");
        InGoToDate(grid, [](QDialog* dialog, QLineEdit* field) {
            const auto description = [field] {
                return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description);
            };
            told.clear();
            QTest::keyClicks(field, "2031-02-30");
            QTest::keyClick(field, Qt::Key_Return);
            QVERIFY(dialog->isVisible());
            QCOMPARE(Announced(), QStringList{"2031년 2월은 28일까지 있습니다."});
            QCOMPARE(description(), QString());
            for (const Told& event : told) {
                QVERIFY(event.Object != field || event.Type != QAccessible::DescriptionChanged);
            }
            QTest::keyClick(field, Qt::Key_Tab);
            QCOMPARE(description(), QStringLiteral("2031년 2월은 28일까지 있습니다."));
            // A date that shows is no news before it is taken.
            told.clear();
            field->setText("2031-02-28");
            QCOMPARE(Announced(), QStringList());
            QCOMPARE(description(), QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
    }

    // Typing over the field's selected suggestion tells the new text and
    // not the selection's end; selecting by keys is still told.
    void typingOverTheSuggestionTellsNoSelectionChange() {
        auto* grid = Find<TStringGrid>("StringGrid1");
        InGoToDate(grid, [](QDialog*, QLineEdit* field) {
            QVERIFY(field->hasSelectedText());
            const auto told_ = [field](QAccessible::Event type) {
                return std::count_if(told.begin(), told.end(), [&](const Told& event) {
                    return event.Object == field && event.Type == type;
                });
            };
            told.clear();
            QTest::keyClick(field, Qt::Key_2);
            QCOMPARE(field->text(), QStringLiteral("2"));
            QCOMPARE(told_(QAccessible::TextSelectionChanged), 0);
            QVERIFY(told_(QAccessible::TextInserted) + told_(QAccessible::TextUpdated) > 0);
            told.clear();
            QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
            QCOMPARE(told_(QAccessible::TextSelectionChanged), 1);
            QTest::keyClick(field, Qt::Key_Escape);
        });
    }

    // A step that ends in the error box announces nothing: the box is what
    // a screen reader speaks.
    void aStepIntoTheErrorBoxAnnouncesNothing() {
        auto* year = Find<TEdit>("Edt_Year");
        year->SetTag(0);
        QTest::mouseClick(Find<TButton>("Btn_YearPre"), Qt::LeftButton);
        QCOMPARE(errorBoxes_, 1);
        QCOMPARE(Announced(), QStringList());
    }

    // When the grid takes the focus, its current cell is told to have the
    // focus after the grid itself.
    void theGridPassesItsFocusToTheCurrentCell() {
        auto* grid = Find<TStringGrid>("StringGrid1");
        QTest::mouseClick(Find<TButton>("Button1"), Qt::LeftButton);
        grid->setCurrentCell(1, 3);
        Find<TEdit>("Edt_Year")->setFocus(Qt::TabFocusReason);
        told.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), grid);
        const auto focusEvents = [grid] {
            std::vector<Told> events;
            for (const Told& event : told) {
                if (event.Type == QAccessible::Focus && event.Object == grid)
                    events.push_back(event);
            }
            return events;
        };
        QVERIFY(QTest::qWaitFor(
            [&] { return !focusEvents().empty() && focusEvents().back().Child >= 0; },
            kHangGuardMs));
        const std::vector<Told> events = focusEvents();
        QCOMPARE(events.front().Child, -1);
        QCOMPARE(events.back().Role, QAccessible::Cell);
        QCOMPARE(events.back().Name, QStringLiteral("02"));
    }

    // Every opening of the grid's menu by keys tells screen readers which
    // item Down moves onto, as an item of the menu that shows, however the
    // opening before ended.
    void theGridMenuTellsItsItemsAtEveryOpening_data() {
        QTest::addColumn<QList<Qt::Key>>("closingKeys");
        QTest::newRow("AfterEscape") << QList<Qt::Key>{Qt::Key_Escape};
        // 휴일 색 표시, which opens no dialog.
        QTest::newRow("AfterAChoice") << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                                                        Qt::Key_Down, Qt::Key_Return};
    }
    void theGridMenuTellsItsItemsAtEveryOpening() {
        QFETCH(QList<Qt::Key>, closingKeys);
        auto* grid = Find<TStringGrid>("StringGrid1");
        grid->setFocus(Qt::TabFocusReason);
        for (int opening = 1; opening <= 3; ++opening) {
            const QString where = QStringLiteral("opening %1").arg(opening);
            std::vector<Told> focused;
            QObject* shown = nullptr;
            WhileShown<QMenu>([grid] { QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier); },
                              [&](QMenu* menu) {
                                  shown = menu;
                                  told.clear();
                                  QTest::keyClick(menu, Qt::Key_Down);
                                  for (const Told& event : told) {
                                      if (event.Type == QAccessible::Focus)
                                          focused.push_back(event);
                                  }
                                  for (const Qt::Key key : closingKeys) QTest::keyClick(menu, key);
                              });
            QVERIFY2(!focused.empty(), qPrintable(where));
            const Told& item = focused.back();
            QVERIFY2(item.Object == shown && item.Valid && item.Parent == shown, qPrintable(where));
            QCOMPARE(item.Role, QAccessible::MenuItem);
            QCOMPARE(item.Name, QStringLiteral("이번 주"));
            QVERIFY2(
                QTest::qWaitFor([&] { return QApplication::focusWidget() == grid; }, kHangGuardMs),
                qPrintable(where));
        }
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AccessibilityTest.moc"
