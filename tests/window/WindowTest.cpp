// Tests of the real window, driven through Qt Test's input simulation on the
// offscreen platform. Controls are found by object name, as a user finds
// them by what they show.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "HangGuard.h"
#include "ui/Unit1.h"
#include "widgets/TApplication.h"

using namespace weekcal;

namespace {

struct ErrorBox {
    QString Caption;
    QString Text;
};

template <class Control>
Control* Find(const char* name) {
    Control* control = Form1->findChild<Control*>(QString::fromLatin1(name));
    if (!control) qFatal("no control named %s", name);
    return control;
}

QStringList DayRow() {
    QStringList row;
    for (int col = 1; col <= 7; ++col) row << Find<TStringGrid>("StringGrid1")->Cell(col, 1);
    return row;
}

QStringList Days(std::initializer_list<const char*> days) {
    QStringList row;
    for (const char* day : days) row << QString::fromLatin1(day);
    return row;
}

// The accessible interface of a day or heading cell, as a screen reader
// reaches it: through the grid's table interface.
QAccessibleInterface* AccessibleCell(int col, int row) {
    QAccessibleInterface* grid =
        QAccessible::queryAccessibleInterface(Find<TStringGrid>("StringGrid1"));
    if (!grid || !grid->tableInterface()) qFatal("the grid has no accessible table");
    return grid->tableInterface()->cellAt(row, col);
}

QStringList DayRowDescriptions() {
    QStringList row;
    for (int col = 1; col <= 7; ++col) {
        row << AccessibleCell(col, 1)->text(QAccessible::Description);
    }
    return row;
}

// The colour at a point given in the widget's own (logical) pixels of an
// image grabbed at any device pixel ratio.
QColor PixelAt(const QImage& image, int x, int y) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(int(x * ratio), int(y * ratio));
}

void Click(const char* button) {
    QTest::mouseClick(Find<TButton>(button), Qt::LeftButton);
}

// Sets a counter to a value as its own steps would leave it.
void SetCounter(const char* edit, std::int32_t value, const QString& caption) {
    Find<TEdit>(edit)->SetTag(value);
    Find<TEdit>(edit)->setText(caption);
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

  private:
    std::vector<ErrorBox> errorBoxes_;

  private slots:
    void init() {
        errorBoxes_.clear();
        Application->SetErrorPresenter([this](const QString& caption, const QString& text) {
            errorBoxes_.push_back({caption, text});
        });
        // Years 0 to 99 read through the clock's year: a fixed one keeps
        // every run alike, whatever the date.
        Application->SetClock([] { return CivilDate{2026, 12, 16}; });
        Application->CreateForm(Form1);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1, kHangGuardMs));
    }

    void cleanup() {
        delete Form1;
        Form1 = nullptr;
    }

    void startUpShowsHeadingsCaptionsAndAnEmptyRow() {
        const auto* grid = Find<TStringGrid>("StringGrid1");
        QCOMPARE(grid->Cell(0, 0), QStringLiteral("요일"));
        const QStringList dayNames{"일", "월", "화", "수", "목", "금", "토"};
        for (int col = 1; col <= 7; ++col) QCOMPARE(grid->Cell(col, 0), dayNames[col - 1]);
        QCOMPARE(grid->Cell(0, 1), QStringLiteral("날짜"));
        QCOMPARE(DayRow(), QStringList(7, QString()));

        QCOMPARE(Find<TEdit>("Edt_Year")->text(), QStringLiteral("2008년"));
        QCOMPARE(Find<TEdit>("Edt_Month")->text(), QStringLiteral("12월"));
        QCOMPARE(Find<TEdit>("Edt_Week")->text(), QStringLiteral("1주"));
        QCOMPARE(Find<TEdit>("Edt_Year")->Tag(), 2008);
        QCOMPARE(Find<TEdit>("Edt_Month")->Tag(), 12);
        QCOMPARE(Find<TEdit>("Edt_Week")->Tag(), 1);
        QVERIFY(errorBoxes_.empty());
    }

    void startUpFocusesTheGridOnItsFirstDayCell() {
        const auto* grid = Find<TStringGrid>("StringGrid1");
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->currentColumn(), 1);
        QCOMPARE(grid->currentRow(), 1);
    }

    void windowHasItsStoredCaptionSizeAndFont() {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(Form1->size(), QSize(468, 191));
        QCOMPARE(Form1->font().pointSize(), 8);
        QCOMPARE(Application->MainForm(), Form1);
        QVERIFY(Form1->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(Form1->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    void controlsHaveTheirStoredGeometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("StringGrid1") << "StringGrid1" << QRect(24, 72, 417, 97);
        QTest::newRow("Edt_Year") << "Edt_Year" << QRect(44, 48, 54, 21);
        QTest::newRow("Btn_YearPre") << "Btn_YearPre" << QRect(24, 48, 20, 21);
        QTest::newRow("Btn_YearNext") << "Btn_YearNext" << QRect(100, 48, 20, 21);
        QTest::newRow("Btn_MonthPre") << "Btn_MonthPre" << QRect(140, 48, 20, 21);
        QTest::newRow("Edt_Month") << "Edt_Month" << QRect(160, 48, 33, 21);
        QTest::newRow("Btn_MonthNext") << "Btn_MonthNext" << QRect(195, 48, 20, 21);
        QTest::newRow("Btn_WeekPre") << "Btn_WeekPre" << QRect(236, 48, 20, 21);
        QTest::newRow("Edt_Week") << "Edt_Week" << QRect(256, 48, 33, 21);
        QTest::newRow("Btn_WeekNext") << "Btn_WeekNext" << QRect(290, 48, 20, 21);
        QTest::newRow("Button1") << "Button1" << QRect(360, 44, 75, 25);
    }
    void controlsHaveTheirStoredGeometry() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QCOMPARE(Find<QWidget>(name.toLatin1().constData())->geometry(), geometry);
    }

    void buttonsShowTheirCaptions() {
        for (const char* name : {"Btn_YearPre", "Btn_MonthPre", "Btn_WeekPre"}) {
            QCOMPARE(Find<TButton>(name)->text(), QStringLiteral("<<"));
        }
        for (const char* name : {"Btn_YearNext", "Btn_MonthNext", "Btn_WeekNext"}) {
            QCOMPARE(Find<TButton>(name)->text(), QStringLiteral(">>"));
        }
        QCOMPARE(Find<TButton>("Button1")->text(), QStringLiteral("Dispaly"));
    }

    // Screen readers speak a Korean name for every control; the captions
    // stay what they are.
    void controlsHaveSpokenKoreanNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        const int button = QAccessible::Button;
        const int edit = QAccessible::EditableText;
        QTest::newRow("Btn_YearPre") << "Btn_YearPre"
                                     << "이전 연도" << button;
        QTest::newRow("Btn_YearNext") << "Btn_YearNext"
                                      << "다음 연도" << button;
        QTest::newRow("Btn_MonthPre") << "Btn_MonthPre"
                                      << "이전 달" << button;
        QTest::newRow("Btn_MonthNext") << "Btn_MonthNext"
                                       << "다음 달" << button;
        QTest::newRow("Btn_WeekPre") << "Btn_WeekPre"
                                     << "이전 주" << button;
        QTest::newRow("Btn_WeekNext") << "Btn_WeekNext"
                                      << "다음 주" << button;
        QTest::newRow("Button1") << "Button1"
                                 << "표시" << button;
        QTest::newRow("Edt_Year") << "Edt_Year"
                                  << "연도" << edit;
        QTest::newRow("Edt_Month") << "Edt_Month"
                                   << "월" << edit;
        QTest::newRow("Edt_Week") << "Edt_Week"
                                  << "주" << edit;
        QTest::newRow("StringGrid1") << "StringGrid1"
                                     << "주간 달력" << int(QAccessible::Table);
    }
    void controlsHaveSpokenKoreanNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(Find<QWidget>(control.toLatin1().constData()));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(int(accessible->role()), role);
    }

    // An edit's value is read as its caption; a read-only edit says so.
    void editsSpeakTheirCaptionAsValue() {
        QAccessibleInterface* year = QAccessible::queryAccessibleInterface(Find<TEdit>("Edt_Year"));
        QCOMPARE(year->text(QAccessible::Value), QStringLiteral("2008년"));
        QVERIFY(year->state().readOnly);
        Click("Btn_YearNext");
        QCOMPARE(year->text(QAccessible::Value), QStringLiteral("2009년"));
    }

    // A day cell is named by the text it shows and described by the full
    // date it stands for, from the first display on; the headings are
    // named by their text and have no description.
    void dayCellsDescribeTheirFullDate() {
        QCOMPARE(AccessibleCell(1, 0)->text(QAccessible::Name), QStringLiteral("일"));
        QCOMPARE(AccessibleCell(0, 1)->text(QAccessible::Name), QStringLiteral("날짜"));
        QCOMPARE(AccessibleCell(1, 0)->text(QAccessible::Description), QString());
        QCOMPARE(DayRowDescriptions(), QStringList(7, QString()));

        Click("Button1");
        QCOMPARE(AccessibleCell(1, 1)->text(QAccessible::Name), QStringLiteral("30"));
        QCOMPARE(AccessibleCell(7, 1)->text(QAccessible::Name), QStringLiteral("06"));
        QCOMPARE(DayRowDescriptions(),
                 QStringList({"2008년 11월 30일 일요일, 무역의 날, 음력 11월 3일",
                              "2008년 12월 1일 월요일, 음력 11월 4일",
                              "2008년 12월 2일 화요일, 음력 11월 5일",
                              "2008년 12월 3일 수요일, 소비자의 날, 음력 11월 6일",
                              "2008년 12월 4일 목요일, 음력 11월 7일",
                              "2008년 12월 5일 금요일, 자원봉사자의 날, 음력 11월 8일",
                              "2008년 12월 6일 토요일, 음력 11월 9일"}));

        Click("Btn_MonthNext");
        QCOMPARE(AccessibleCell(1, 1)->text(QAccessible::Name), QStringLiteral("30"));
        QCOMPARE(AccessibleCell(1, 1)->text(QAccessible::Description),
                 QStringLiteral("2007년 12월 30일 일요일, 음력 11월 21일"));
        QCOMPARE(AccessibleCell(3, 1)->text(QAccessible::Description),
                 QStringLiteral("2008년 1월 1일 화요일, 공휴일, 음력 11월 23일"));

        // A failed display keeps the descriptions with the texts.
        const QStringList described = DayRowDescriptions();
        SetCounter("Edt_Year", 9999, QStringLiteral("9999년"));
        Click("Btn_YearNext");
        QCOMPARE(errorBoxes_.size(), std::size_t{1});
        QCOMPARE(DayRowDescriptions(), described);
    }

    void firstDisplayShowsTheFirstWeekOfDecember2008() {
        Click("Button1");
        QCOMPARE(DayRow(), Days({"30", "01", "02", "03", "04", "05", "06"}));
        QVERIFY(errorBoxes_.empty());
    }

    // Each arrow steps its counter, writes the caption and shows the row at
    // once; a wrap never carries into the next counter.
    void arrowStepsCounterAndShowsTheRow_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("week");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("WeekNext") << "Btn_WeekNext"
                                  << "2008년"
                                  << "12월"
                                  << "2주" << Days({"07", "08", "09", "10", "11", "12", "13"});
        QTest::newRow("WeekPreWrapsToFive")
            << "Btn_WeekPre"
            << "2008년"
            << "12월"
            << "5주" << Days({"28", "29", "30", "31", "01", "02", "03"});
        QTest::newRow("MonthNextWrapsToJanuaryOfTheSameYear")
            << "Btn_MonthNext"
            << "2008년"
            << " 1월"
            << "1주" << Days({"30", "31", "01", "02", "03", "04", "05"});
        QTest::newRow("MonthPre") << "Btn_MonthPre"
                                  << "2008년"
                                  << "11월"
                                  << "1주" << Days({"26", "27", "28", "29", "30", "31", "01"});
        QTest::newRow("YearNext") << "Btn_YearNext"
                                  << "2009년"
                                  << "12월"
                                  << "1주" << Days({"29", "30", "01", "02", "03", "04", "05"});
        QTest::newRow("YearPre") << "Btn_YearPre"
                                 << "2007년"
                                 << "12월"
                                 << "1주" << Days({"25", "26", "27", "28", "29", "30", "01"});
    }
    void arrowStepsCounterAndShowsTheRow() {
        QFETCH(QString, button);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, week);
        QFETCH(QStringList, row);
        Click(button.toLatin1().constData());
        QCOMPARE(Find<TEdit>("Edt_Year")->text(), year);
        QCOMPARE(Find<TEdit>("Edt_Month")->text(), month);
        QCOMPARE(Find<TEdit>("Edt_Week")->text(), week);
        QCOMPARE(DayRow(), row);
        QVERIFY(errorBoxes_.empty());
    }

    // A year the date reader refuses: the counter has stepped, the error box
    // names the text, and the row keeps what it showed.
    void unreadableYearShowsTheErrorBoxAndKeepsTheRow_data() {
        QTest::addColumn<int>("startYear");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        QTest::newRow("Year10000") << 9999 << "Btn_YearNext" << 10000 << "10000년"
                                   << "'10000-12-01' is not a valid date.";
        QTest::newRow("YearMinus1") << 0 << "Btn_YearPre" << -1 << "  -1년"
                                    << "'-1-12-01' is not a valid date.";
    }
    void unreadableYearShowsTheErrorBoxAndKeepsTheRow() {
        QFETCH(int, startYear);
        QFETCH(QString, button);
        QFETCH(int, year);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        SetCounter("Edt_Year", startYear, QString());
        Click("Button1");
        QVERIFY(errorBoxes_.empty());
        const QStringList shown = DayRow();
        QVERIFY(!shown.contains(QString()));

        Click(button.toLatin1().constData());
        QCOMPARE(errorBoxes_.size(), std::size_t{1});
        QCOMPARE(errorBoxes_[0].Text, message);
        QCOMPARE(errorBoxes_[0].Caption, Application->Title());
        QCOMPARE(Find<TEdit>("Edt_Year")->Tag(), year);
        QCOMPARE(Find<TEdit>("Edt_Year")->text(), caption);
        QCOMPARE(DayRow(), shown);

        // The program carries on from the new value: "Dispaly" fails again,
        // and stepping back shows the row again.
        Click("Button1");
        QCOMPARE(errorBoxes_.size(), std::size_t{2});
        Click(button == "Btn_YearNext" ? "Btn_YearPre" : "Btn_YearNext");
        QCOMPARE(errorBoxes_.size(), std::size_t{2});
        QCOMPARE(DayRow(), shown);
    }

    void errorBoxShowsFirstErrorBeforeAnyDisplay() {
        SetCounter("Edt_Year", 9999, QStringLiteral("9999년"));
        Click("Btn_YearNext");
        QCOMPARE(errorBoxes_.size(), std::size_t{1});
        QCOMPARE(DayRow(), QStringList(7, QString()));
    }

    // The real error box: modal, stop icon, one OK button, the title as
    // caption; the program goes on after OK.
    void errorBoxIsAModalStopBoxWithOneOkButton() {
        Application->SetErrorPresenter(TApplication::MessageBoxPresenter);
        SetCounter("Edt_Year", 9999, QStringLiteral("9999년"));
        QMessageBox* seen = nullptr;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QAbstractButton*> buttons;
        bool modal = false;
        QTimer::singleShot(0, [&] {
            seen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!seen) return;
            title = seen->windowTitle();
            text = seen->text();
            icon = seen->icon();
            buttons = seen->buttons();
            modal = seen->isModal();
            QTest::mouseClick(seen->button(QMessageBox::Ok), Qt::LeftButton);
        });
        Click("Btn_YearNext");
        QVERIFY(seen != nullptr);
        QCOMPARE(title, Application->Title());
        QCOMPARE(text, QStringLiteral("'10000-12-01' is not a valid date."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons.size(), 1);
        QVERIFY(modal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        Click("Btn_YearPre");
        QCOMPARE(DayRow(), Days({"28", "29", "30", "01", "02", "03", "04"}));
    }

    void spaceEnterAndReturnClickAFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("KeypadEnter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void spaceEnterAndReturnClickAFocusedButton() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        auto* next = Find<TButton>("Btn_WeekNext");
        next->setFocus();
        QTest::keyClick(next, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Find<TEdit>("Edt_Week")->text(), QStringLiteral("2주"));
        QCOMPARE(DayRow(), Days({"07", "08", "09", "10", "11", "12", "13"}));
    }

    void otherKeysDoNotClickAButton() {
        auto* next = Find<TButton>("Btn_WeekNext");
        next->setFocus();
        QTest::keyClick(next, Qt::Key_A);
        QTest::keyClick(next, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(Find<TEdit>("Edt_Week")->Tag(), 1);
    }

    void typingPastingAndCuttingChangeNoEdit() {
        auto* year = Find<TEdit>("Edt_Year");
        year->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("1999"));
        QTest::keyClicks(year, QStringLiteral("42"));
        QTest::keyClick(year, Qt::Key_Backspace);
        QTest::keyClick(year, Qt::Key_Delete);
        QTest::keyClick(year, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(year, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(year, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(year->text(), QStringLiteral("2008년"));
        QCOMPARE(year->Tag(), 2008);

        // Copying still works.
        QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(year, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2008년"));
    }

    void editsKeepTheNormalTextFieldBackground() {
        auto* year = Find<TEdit>("Edt_Year");
        QVERIFY(year->isReadOnly());
        const QImage image = year->grab().toImage();
        const QColor centre = image.pixelColor(image.width() - 4, image.height() / 2);
        QCOMPARE(centre, year->palette().color(QPalette::Base));
    }

    void dayCellsCanBeSelectedButNeverEdited() {
        Click("Button1");
        auto* grid = Find<TStringGrid>("StringGrid1");
        const QRect dayCell = grid->visualRect(grid->model()->index(1, 3));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, dayCell.center());
        QTest::keyClick(grid, Qt::Key_F2);
        QTest::keyClicks(grid, QStringLiteral("99"));
        QVERIFY(grid->findChildren<QLineEdit*>().isEmpty());  // no cell editor opened
        QCOMPARE(grid->Cell(3, 1), QStringLiteral("02"));
        QCOMPARE(grid->currentColumn(), 3);

        // A range: shift-click on another day cell selects the days between.
        const QRect lastDay = grid->visualRect(grid->model()->index(1, 6));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, lastDay.center());
        QCOMPARE(grid->selectedItems().size(), 4);
    }

    void headingCellsAreNeverSelected() {
        auto* grid = Find<TStringGrid>("StringGrid1");
        for (const auto& [row, col] : {std::pair{0, 0}, {0, 4}, {1, 0}}) {
            const QRect heading = grid->visualRect(grid->model()->index(row, col));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, heading.center());
            const QList<QTableWidgetItem*> selected = grid->selectedItems();
            for (const QTableWidgetItem* item : selected) {
                QVERIFY(!TStringGrid::IsFixed(item->column(), item->row()));
            }
        }
    }

    void gridHasEightColumnsOfFortyEightAndTwoRowsOfTwentyFour() {
        const auto* grid = Find<TStringGrid>("StringGrid1");
        QCOMPARE(grid->ColCount(), 8);
        QCOMPARE(grid->RowCount(), 2);
        for (int col = 0; col < 8; ++col) QCOMPARE(grid->columnWidth(col), 48 + 1);
        for (int row = 0; row < 2; ++row) QCOMPARE(grid->rowHeight(row), 24 + 1);
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
        QVERIFY(!grid->verticalScrollBar()->isVisible());
    }

    void headingCellsAreGrey() {
        auto* grid = Find<TStringGrid>("StringGrid1");
        const QImage image = grid->viewport()->grab().toImage();
        const QColor buttonFace = grid->palette().color(QPalette::Button);
        const QColor base = grid->palette().color(QPalette::Base);
        // Bottom-right corner of a heading cell and of a day cell (inside the
        // grid lines, away from the text).
        QCOMPARE(PixelAt(image, 4 * 49 + 45, 21), buttonFace);
        QCOMPARE(PixelAt(image, 2 * 49 + 45, 25 + 21), base);
    }

    // On a screen of twice the density (the suite runs again with
    // QT_SCALE_FACTOR=2) the window keeps its layout and is drawn with twice
    // the pixels: text, grid lines and icon are drawn for that density, not
    // magnified.
    void drawsSharpAtTwiceTheDensity() {
        if (Form1->devicePixelRatio() != 2.0) QSKIP("runs at QT_SCALE_FACTOR=2");
        QCOMPARE(Form1->size(), QSize(468, 191));
        const QImage window = Form1->grab().toImage();
        QCOMPARE(window.size(), QSize(936, 382));

        // The grid line between day columns 2 and 3 is two device pixels
        // wide, at logical x 146, between two white day cells.
        auto* grid = Find<TStringGrid>("StringGrid1");
        Click("Button1");
        const QImage cells = grid->viewport()->grab().toImage();
        const int x = 2 * (2 * 49 + 48);
        const int y = 2 * (25 + 12);
        const QColor line = cells.pixelColor(x, y);
        QCOMPARE(cells.pixelColor(x + 1, y), line);
        QCOMPARE(cells.pixelColor(x - 1, y), grid->palette().color(QPalette::Base));
        QCOMPARE(cells.pixelColor(x + 2, y), grid->palette().color(QPalette::Base));
        QVERIFY(line != grid->palette().color(QPalette::Base));

        // The text is drawn at the device resolution: the same cell drawn
        // at scale 1 and magnified twice looks different.
        const QRect dayCell(2 * 2 * 49, 2 * 25, 2 * 48, 2 * 24);
        QImage scale1(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        scale1.setDevicePixelRatio(1.0);
        grid->viewport()->render(&scale1);
        const QImage magnified =
            scale1.scaled(scale1.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(cells.convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(dayCell) !=
                magnified.copy(dayCell));

        // The window icon has a picture of its own for this density.
        const QPixmap icon = QApplication::windowIcon().pixmap(QSize(32, 32), 2.0);
        QCOMPARE(icon.size(), QSize(64, 64));
        QVERIFY(QApplication::windowIcon().availableSizes().contains(QSize(64, 64)));
    }

    void resizingTheWindowMovesNothing() {
        std::vector<std::pair<QWidget*, QRect>> before;
        for (QWidget* child : Form1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            before.emplace_back(child, child->geometry());
        }
        QCOMPARE(before.size(), std::size_t{11});
        for (const QSize size : {QSize(900, 600), QSize(150, 80)}) {
            Form1->resize(size);
            QCoreApplication::processEvents();
            for (const auto& [child, geometry] : before) QCOMPARE(child->geometry(), geometry);
        }
    }

    void tabVisitsTheControlsInOrder() {
        const QStringList order{"StringGrid1",  "Edt_Year",     "Btn_YearPre",   "Btn_YearNext",
                                "Btn_MonthPre", "Edt_Month",    "Btn_MonthNext", "Btn_WeekPre",
                                "Edt_Week",     "Btn_WeekNext", "Button1",       "StringGrid1"};
        QCOMPARE(QApplication::focusWidget()->objectName(), order[0]);
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
    }

    void titleIsTheProgramFileNameInLowerCase_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("Installed") << "/usr/bin/weekcal"
                                   << "weekcal";
        QTest::newRow("ExtensionCut") << "/opt/weekcal.bin"
                                      << "weekcal";
        QTest::newRow("CutAtFirstDot") << "/opt/week.cal.bin"
                                       << "week";
        QTest::newRow("FirstCharacterKept") << "/opt/WeekCal"
                                            << "Weekcal";
        QTest::newRow("RestLowered") << "/opt/wEEKCAL"
                                     << "weekcal";
        QTest::newRow("DotInDirectory") << "/home/a.b/WEEKCAL"
                                        << "Weekcal";
        QTest::newRow("NoDirectory") << "weekcal"
                                     << "weekcal";
        QTest::newRow("HangulName") << "/opt/주간달력"
                                    << "주간달력";
    }
    void titleIsTheProgramFileNameInLowerCase() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(TApplication::TitleFromPath(path), title);
    }

    void errorBoxTextEndsWithAPeriod_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("Letter") << "'x' is not a valid date"
                                << "'x' is not a valid date.";
        QTest::newRow("Period") << "Done."
                                << "Done.";
        QTest::newRow("Exclamation") << "Stop!"
                                     << "Stop!";
        QTest::newRow("QuoteSortsBeforePeriod") << "'x'"
                                                << "'x'";
        QTest::newRow("Empty") << ""
                               << "";
    }
    void errorBoxTextEndsWithAPeriod() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(TApplication::ErrorBoxText(message), text);
    }

    void closingTheWindowEndsTheProgramWithExitCodeZero() {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--start-and-close")});
        QVERIFY(child.waitForFinished(kHangGuardMs));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("shown"));
    }
};

namespace {

// The program's start-up, with the main window closed as soon as the event
// loop runs it; reports on standard output that the window was shown.
int StartAndClose(int argc, char** argv) {
    TApplication application(argc, argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    QTimer::singleShot(0, [] {
        if (Form1->isVisible()) std::fputs("shown\n", stdout);
        Form1->close();
    });
    return Application->Run();
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::string_view(argv[1]) == "--start-and-close") {
        return StartAndClose(argc, argv);
    }
    TApplication application(argc, argv);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowTest.moc"
