// Tests of the day grid in the real window on the offscreen platform: how
// its cells look in each state of focus and selection, read from the
// pixels, and which cells keys and the mouse can make current or selected,
// with and without 음력·절기 표시's second line under each number. The
// suite runs at scale 1 and again at QT_SCALE_FACTOR=2.

#include <QApplication>
#include <QBackingStore>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "HangGuard.h"
#include "korean/UserHolidays.h"
#include "ui/Unit1.h"
#include "widgets/CellDelegate.h"
#include "widgets/Settings.h"
#include "widgets/TApplication.h"

using namespace weekcal;

namespace {

TStringGrid* Grid() {
    return Form1->findChild<TStringGrid*>(QStringLiteral("StringGrid1"));
}
TButton* Dispaly() {
    return Form1->findChild<TButton*>(QStringLiteral("Button1"));
}

// How far apart two colours are: the largest difference of a channel.
int Distance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// What a cell shows, read from an image of the grid's viewport at any
// device pixel ratio, sampled at each of the cell's logical pixels.
struct CellLook {
    QColor Background;        // inside the cell, between its edge and its text's inset
    int EdgePixels = 0;       // pixels along the cell's inner edge
    int FramePixels = 0;      // of those, pixels of the frame colour
    int OtherEdgePixels = 0;  // of those, pixels neither frame nor background
    QColor Ink;               // the text area's pixel farthest from the background
};

CellLook LookOf(const QImage& image, const QRect& cell, const QColor& frame) {
    const qreal ratio = image.devicePixelRatio();
    const auto at = [&](int x, int y) {
        return image.pixelColor(int(std::lround(x * ratio)), int(std::lround(y * ratio)));
    };
    CellLook look;
    // No text reaches the inset, not even a long line under the number
    // that ends in "…".
    look.Background = at(cell.right() - 1, cell.top() + 1);
    const auto edge = [&](int x, int y) {
        const QColor colour = at(x, y);
        ++look.EdgePixels;
        if (colour == frame) {
            ++look.FramePixels;
        } else if (colour != look.Background) {
            ++look.OtherEdgePixels;
        }
    };
    for (int x = cell.left(); x <= cell.right(); ++x) {
        edge(x, cell.top());
        edge(x, cell.bottom());
    }
    for (int y = cell.top() + 1; y < cell.bottom(); ++y) {
        edge(cell.left(), y);
        edge(cell.right(), y);
    }
    look.Ink = look.Background;
    const QRect text(cell.left() + 2, cell.top() + 2, cell.width() / 2, cell.height() - 6);
    for (int y = text.top(); y <= text.bottom(); ++y) {
        for (int x = text.left(); x <= text.right(); ++x) {
            if (Distance(at(x, y), look.Background) > Distance(look.Ink, look.Background)) {
                look.Ink = at(x, y);
            }
        }
    }
    return look;
}

// The grid's viewport as the screen shows it: the window's picture in its
// backing store, which the offscreen platform shows as the screen, cut to
// the viewport. Unlike grab(), which paints afresh, this shows a cell that
// was not repainted after a change.
QImage OnScreen(QWidget* viewport) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QPaintDevice* store = Form1->backingStore()->paintDevice();
    if (store->devType() != QInternal::Image) qFatal("the backing store is not an image");
    const QImage& window = *static_cast<const QImage*>(store);
    const qreal ratio = Form1->devicePixelRatio();
    const QRect logical(viewport->mapTo(Form1, QPoint(0, 0)), viewport->size());
    const QRect device(QPoint(int(logical.x() * ratio), int(logical.y() * ratio)),
                       logical.size() * ratio);
    QImage image = window.copy(device);
    image.setDevicePixelRatio(ratio);
    return image;
}

// A viewport point inside the cell at column `col`, row `row` of the grid's
// layout of 48 x 24 pixel cells and 1 pixel lines, whether or not a cell is
// there: column 8 and row 2 fall on the blank area beside and under the
// cells.
QPoint PointIn(int col, int row) {
    return {col * 49 + 10, row * 25 + 10};
}

// The columns of the selected cells, all of which must be in row 1.
QList<int> SelectedDayColumns() {
    QList<int> columns;
    for (const QTableWidgetItem* item : Grid()->selectedItems()) {
        if (item->row() != 1) return {-1};
        columns << item->column();
    }
    std::sort(columns.begin(), columns.end());
    return columns;
}

// Runs steps of user input on the window: "button" clicks Dispaly,
// "tab" presses Tab, "end" and "shiftLeft" press End and Shift+Left in the
// grid, "clickN" and "shiftClickN" click the day cell of column N, without
// and with Shift, "dark" gives the window a dark palette, and "colours"
// and "almanac" choose 휴일 색 표시 and 음력·절기 표시 in the grid's menu.
void RunSteps(const QString& steps) {
    TStringGrid* grid = Grid();
    const auto clickDay = [&](int col, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, PointIn(col, 1));
    };
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == "button") {
            QTest::mouseClick(Dispaly(), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), Dispaly());
        } else if (step == "tab") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else if (step == "end") {
            QTest::keyClick(grid, Qt::Key_End);
        } else if (step == "shiftLeft") {
            QTest::keyClick(grid, Qt::Key_Left, Qt::ShiftModifier);
        } else if (step.startsWith("click")) {
            clickDay(step.back().digitValue(), Qt::NoModifier);
        } else if (step.startsWith("shiftClick")) {
            clickDay(step.back().digitValue(), Qt::ShiftModifier);
        } else if (step == "dark") {
            QPalette dark = Form1->palette();
            dark.setColor(QPalette::Base, QColor(30, 30, 30));
            dark.setColor(QPalette::Text, QColor(230, 230, 230));
            dark.setColor(QPalette::Highlight, QColor(40, 90, 160));
            dark.setColor(QPalette::HighlightedText, Qt::white);
            dark.setColor(QPalette::Button, QColor(50, 50, 50));
            dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
            Form1->setPalette(dark);
        } else if (step == "colours") {
            Form1->Act_HolidayColours->trigger();
        } else if (step == "almanac") {
            Form1->Act_AlmanacLine->trigger();
        } else if (step == "anniversary" || step == "dayOff") {
            // A yearly lunar day of the user's on Tuesday 22 September 2026
            // (음력 8월 12일), an anniversary or marked a day off.
            const UserHolidays read =
                ReadUserHolidays(step == "anniversary" ? "음력 08-12\t어머니 생신\n"
                                                       : "음력 08-12\t어머니 생신\t휴일\n",
                                 "holidays.tsv");
            QVERIFY(read.Errors.empty());
            Form1->SetCalendar(HolidayCalendar(read.Days, {read.Yearly}));
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
}

// How many pixels of the text area of `cell` stand out from its
// background: more than half way from it to the text's own colour. Bold
// text has more of them than regular text.
int InkPixels(const QImage& image, const QRect& cell) {
    const qreal ratio = image.devicePixelRatio();
    const QRect device(QPoint(int(std::lround((cell.left() + 1) * ratio)),
                              int(std::lround((cell.top() + 1) * ratio))),
                       QPoint(int(std::lround((cell.right() - 1) * ratio)),
                              int(std::lround((cell.bottom() - 1) * ratio))));
    const QColor background = LookOf(image, cell, QColor()).Background;
    const QColor ink = LookOf(image, cell, QColor()).Ink;
    const int threshold = Distance(ink, background) / 2;
    int count = 0;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            if (Distance(image.pixelColor(x, y), background) > threshold) ++count;
        }
    }
    return count;
}

// Makes the application's clock show `today` and lets the window's timer
// for the day's end run out, as it does at midnight, without waiting.
void ClockTurnsTo(const CivilDate& today) {
    Application->SetClock([today] { return today; });
    auto* timer = Form1->findChild<QTimer*>(QStringLiteral("TodayTimer"));
    QVERIFY(timer && timer->isActive());
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

// The part of a day cell under its number's line, where 음력·절기 표시
// puts the day's second line, inside the cell's edges.
QRect NoteBand(const QRect& cell) {
    const int top = cell.top() + TStringGrid::TextInset + Grid()->fontMetrics().height();
    return QRect(QPoint(cell.left() + 1, top), QPoint(cell.right() - 1, cell.bottom() - 1));
}

// The pixels of an image that stand out from `background` in a band given
// in logical pixels, read at every device pixel.
struct BandInk {
    int Pixels = 0;       // farther than 48 from the background in a channel
    QColor Strongest;     // the pixel farthest from the background
    int RightmostX = -1;  // the device x of the rightmost of those pixels
};

BandInk InkIn(const QImage& image, const QRect& band, const QColor& background) {
    const qreal ratio = image.devicePixelRatio();
    BandInk ink;
    ink.Strongest = background;
    for (int y = int(std::lround(band.top() * ratio));
         y < int(std::lround((band.bottom() + 1) * ratio)); ++y) {
        for (int x = int(std::lround(band.left() * ratio));
             x < int(std::lround((band.right() + 1) * ratio)); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (Distance(colour, background) > Distance(ink.Strongest, background)) {
                ink.Strongest = colour;
            }
            if (Distance(colour, background) > 48) {
                ++ink.Pixels;
                ink.RightmostX = std::max(ink.RightmostX, x);
            }
        }
    }
    return ink;
}

// The part of `image` that shows `rect`, given in logical pixels.
QImage Part(const QImage& image, const QRect& rect) {
    const qreal ratio = image.devicePixelRatio();
    return image.copy(QRect(rect.topLeft() * ratio, rect.size() * ratio));
}

// The geometry of the window and of each of its controls.
QList<QRect> Geometries() {
    QList<QRect> geometries{Form1->geometry()};
    for (const QWidget* child : Form1->findChildren<QWidget*>()) geometries << child->geometry();
    return geometries;
}

QList<int> Columns(int first, int last) {
    QList<int> columns;
    for (int col = first; col <= last; ++col) columns << col;
    return columns;
}

}  // namespace

class GridTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        Application->SetErrorPresenter([](const QString&, const QString& text) {
            QFAIL(qPrintable(QStringLiteral("error box: ") + text));
        });
        Application->CreateForm(Form1);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1, kHangGuardMs));
        QCOMPARE(QApplication::focusWidget(), Grid());
    }

    void cleanup() {
        delete Form1;
        Form1 = nullptr;
        // Each case starts without the choices an earlier one remembered.
        QFile::remove(SettingsFileName());
    }

    // Each day cell in each state: 'F' the normal colours with the focus
    // frame, 'H' highlighted, 'N' the normal colours without a frame.
    void cellsShowFocusAndSelection_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("looks");
        QTest::newRow("StartUp") << ""
                                 << "FNNNNNN";
        QTest::newRow("FocusOnAButton") << "button"
                                        << "HNNNNNN";
        QTest::newRow("FocusBackByTab") << "button tab"
                                        << "FNNNNNN";
        QTest::newRow("FocusBackByClick") << "button click3"
                                          << "NNFNNNN";
        QTest::newRow("KeyRangeFocused") << "end shiftLeft shiftLeft"
                                         << "NNNNFHH";
        QTest::newRow("KeyRangeUnfocused") << "end shiftLeft shiftLeft button"
                                           << "NNNNHHH";
        QTest::newRow("MouseRangeFocused") << "click2 shiftClick4"
                                           << "NHHFNNN";
        QTest::newRow("MouseRangeUnfocused") << "click2 shiftClick4 button"
                                             << "NHHHNNN";
        QTest::newRow("MouseRangeRefocused") << "click2 shiftClick4 button tab"
                                             << "NHHFNNN";
        // With 음력·절기 표시 the frame and the highlight cover the grown cell.
        QTest::newRow("AlmanacStartUp") << "almanac"
                                        << "FNNNNNN";
        QTest::newRow("AlmanacMouseRangeFocused") << "almanac click2 shiftClick4"
                                                  << "NHHFNNN";
        QTest::newRow("AlmanacKeyRangeUnfocused") << "almanac end shiftLeft shiftLeft button"
                                                  << "NNNNHHH";
        QTest::newRow("AlmanacDarkRangeFocused") << "almanac dark click2 shiftClick4"
                                                 << "NHHFNNN";
        QTest::newRow("AlmanacDarkRangeUnfocused") << "almanac dark click2 shiftClick4 button"
                                                   << "NHHHNNN";
    }
    void cellsShowFocusAndSelection() {
        QFETCH(QString, steps);
        QFETCH(QString, looks);
        TStringGrid* grid = Grid();
        Form1->Button1Click(nullptr);  // texts in the cells, focus unchanged
        QWidget* viewport = grid->viewport();
        RunSteps(steps);
        QCOMPARE(grid->hasFocus(), looks.contains(QLatin1Char('F')));

        QCOMPARE(grid->NotesShown(), steps.contains(QStringLiteral("almanac")));
        const QPalette& palette = grid->palette();
        const QColor base = palette.color(QPalette::Base);
        const QColor text = palette.color(QPalette::Text);
        const QColor highlight = palette.color(QPalette::Highlight);
        const QColor highlightedText = palette.color(QPalette::HighlightedText);
        QVERIFY(Distance(base, highlight) > 64 && Distance(text, base) > 128);

        // What the screen shows, and the grid painted afresh.
        for (const QImage& image : {OnScreen(viewport), viewport->grab().toImage()}) {
            QCOMPARE(image.devicePixelRatio(), Form1->devicePixelRatio());
            for (int col = 1; col <= 7; ++col) {
                const QChar expected = looks[col - 1];
                const QRect cell = grid->visualRect(grid->model()->index(1, col));
                QCOMPARE(cell.height(), grid->NotesShown() ? grid->NotesRowHeight() : 24);
                const CellLook look = LookOf(image, cell, text);
                const QString where = QStringLiteral("column %1, look %2, background %3")
                                          .arg(col)
                                          .arg(expected)
                                          .arg(look.Background.name());
                const bool highlighted = expected == QLatin1Char('H');
                QVERIFY2(look.Background == (highlighted ? highlight : base), qPrintable(where));
                // The text in its colour: its darkest (or, on the highlight,
                // lightest) ink is nearer the text colour than the background.
                const QColor ink = highlighted ? highlightedText : text;
                QVERIFY2(Distance(look.Ink, ink) < Distance(look.Ink, look.Background),
                         qPrintable(where));
                QCOMPARE(look.OtherEdgePixels, 0);
                if (expected == QLatin1Char('F')) {
                    // A dotted frame: every other pixel of the inner edge.
                    QVERIFY2(look.FramePixels >= look.EdgePixels / 2 - 2, qPrintable(where));
                    QVERIFY2(look.FramePixels <= look.EdgePixels / 2 + 2, qPrintable(where));
                } else {
                    QVERIFY2(look.FramePixels == 0, qPrintable(where));
                }
            }
        }
    }

    // Today's day is drawn bold in each state of focus and selection, in
    // the light and a dark palette, and nothing else of its cell or the
    // other cells changes: the row of December 2008, week 1, taken with
    // today on a day of the row and again once the clock has moved past the
    // row at midnight.
    void todayIsBoldInEveryState_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("todayColumn");
        QTest::newRow("FocusFrame") << "" << 1;
        QTest::newRow("Plain") << "" << 4;
        QTest::newRow("InactiveCurrent") << "button" << 1;
        QTest::newRow("SelectedFocused") << "end shiftLeft shiftLeft" << 6;
        QTest::newRow("CurrentOfARange") << "end shiftLeft shiftLeft" << 5;
        QTest::newRow("SelectedUnfocused") << "click2 shiftClick4 button" << 3;
        QTest::newRow("DarkFocusFrame") << "dark" << 1;
        QTest::newRow("DarkSelected") << "dark click2 shiftClick4 button" << 2;
        // The line under the number is never bold.
        QTest::newRow("AlmanacFocusFrame") << "almanac" << 1;
        QTest::newRow("AlmanacPlain") << "almanac" << 4;
        QTest::newRow("AlmanacSelected") << "almanac click2 shiftClick4 button" << 3;
        QTest::newRow("AlmanacDark") << "almanac dark" << 5;
    }
    void todayIsBoldInEveryState() {
        QFETCH(QString, steps);
        QFETCH(int, todayColumn);
        TStringGrid* grid = Grid();
        // Sunday 30 November 2008 is column 1 of the row.
        const CivilDate today =
            CivilFromDayNumber(DayNumberFromCivil(2008, 11, 30) + todayColumn - 1);
        ClockTurnsTo(today);
        Form1->Button1Click(nullptr);
        RunSteps(steps);
        for (int col = 1; col <= 7; ++col) QCOMPARE(grid->CellBold(col, 1), col == todayColumn);
        QWidget* viewport = grid->viewport();
        const QImage marked = OnScreen(viewport);
        ClockTurnsTo({2008, 12, 10});
        for (int col = 1; col <= 7; ++col) QVERIFY(!grid->CellBold(col, 1));
        const QImage plain = OnScreen(viewport);
        const QColor text = grid->palette().color(QPalette::Text);
        for (int col = 1; col <= 7; ++col) {
            const QRect cell = grid->visualRect(grid->model()->index(1, col));
            const CellLook before = LookOf(marked, cell, text);
            const CellLook after = LookOf(plain, cell, text);
            const QString where = QStringLiteral("column %1").arg(col);
            QVERIFY2(before.Background == after.Background, qPrintable(where));
            QVERIFY2(before.FramePixels == after.FramePixels, qPrintable(where));
            QVERIFY2(before.OtherEdgePixels == 0 && after.OtherEdgePixels == 0, qPrintable(where));
            const QRect numberLine(cell.topLeft(), QPoint(cell.right(), NoteBand(cell).top() - 1));
            const int boldInk = InkPixels(marked, numberLine);
            const int plainInk = InkPixels(plain, numberLine);
            if (col == todayColumn) {
                QVERIFY2(Part(marked, NoteBand(cell)) == Part(plain, NoteBand(cell)),
                         qPrintable(where));
                // A bold face's strokes are wider: a fifth more ink at least.
                QVERIFY2(boldInk * 5 >= plainInk * 6,
                         qPrintable(where +
                                    QStringLiteral(": %1 against %2").arg(boldInk).arg(plainInk)));
            } else {
                QVERIFY2(marked.copy(QRect(cell.topLeft() * marked.devicePixelRatio(),
                                           cell.size() * marked.devicePixelRatio())) ==
                             plain.copy(QRect(cell.topLeft() * plain.devicePixelRatio(),
                                              cell.size() * plain.devicePixelRatio())),
                         qPrintable(where));
            }
        }
    }

    // With 휴일 색 표시 on, the numbers of Sundays and holidays are red and
    // of Saturdays blue, and so are the headings 일 and 토, in the light and
    // a dark palette; a highlighted cell keeps the highlighted text. With
    // it off, every cell keeps the text colour. The week of 추석 2026:
    // Sunday 20, 추석 전날 24, 추석 25, 추석 다음 날 on Saturday 26.
    void holidayColours_data() {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("inks");  // 'R' red, 'B' blue, 'T' text, 'H' highlighted text
        QTest::newRow("Off") << false << ""
                             << "TTTTTTT";
        QTest::newRow("OffDark") << false << "dark"
                                 << "TTTTTTT";
        QTest::newRow("On") << true << ""
                            << "RTTTRRR";
        QTest::newRow("OnDark") << true << "dark"
                                << "RTTTRRR";
        QTest::newRow("OnSelected") << true << "click2 shiftClick6 button"
                                    << "RHHHHHR";
        QTest::newRow("OnDarkSelected") << true << "dark click4 shiftClick6 button"
                                        << "RTTHHHR";
        // A weekday with only an anniversary keeps its plain ink; marked a
        // day off, it is red.
        QTest::newRow("OnAnniversary") << true << "anniversary"
                                       << "RTTTRRR";
        QTest::newRow("OnDarkAnniversary") << true << "dark anniversary"
                                           << "RTTTRRR";
        QTest::newRow("OnDayOff") << true << "dayOff"
                                  << "RTRTRRR";
    }
    void holidayColours() {
        QFETCH(bool, shown);
        QFETCH(QString, steps);
        QFETCH(QString, inks);
        TStringGrid* grid = Grid();
        Form1->ShowSelection({2026, 9, 4, 1}, false);
        if (shown) Form1->Act_HolidayColours->trigger();
        QCOMPARE(grid->InksShown(), shown);
        RunSteps(steps);
        const QPalette& palette = grid->palette();
        const QImage image = OnScreen(grid->viewport());
        const auto check = [&](int col, int row, QChar expected) {
            const QRect cell = grid->visualRect(grid->model()->index(row, col));
            const CellLook look = LookOf(image, cell, QColor());
            const QColor ink = look.Ink.toHsv();
            const QString where = QStringLiteral("column %1, row %2, ink %3 on %4")
                                      .arg(col)
                                      .arg(row)
                                      .arg(look.Ink.name(), look.Background.name());
            // A strong colour, with its hue, for red and blue; for the
            // others, the ink nearer the expected colour than the background.
            if (expected == QLatin1Char('R') || expected == QLatin1Char('B')) {
                QVERIFY2(ink.hsvSaturation() > 100, qPrintable(where));
                const int hue = ink.hsvHue();
                QVERIFY2(expected == QLatin1Char('R') ? (hue < 20 || hue > 340)
                                                      : (hue > 200 && hue < 240),
                         qPrintable(where));
            } else {
                const QColor text =
                    expected == QLatin1Char('H')
                        ? palette.color(QPalette::HighlightedText)
                        : palette.color(row == 0 ? QPalette::ButtonText : QPalette::Text);
                QVERIFY2(Distance(look.Ink, text) < Distance(look.Ink, look.Background),
                         qPrintable(where));
                QVERIFY2(ink.hsvSaturation() < 60, qPrintable(where));
            }
        };
        for (int col = 1; col <= 7; ++col) check(col, 1, inks[col - 1]);
        // The line under the number is red just where the day is off.
        for (int col = 2; col <= 4; ++col) {
            QCOMPARE(grid->CellNoteInk(col, 1).isValid(), inks[col - 1] == QLatin1Char('R'));
        }
        check(1, 0, shown ? QLatin1Char('R') : QLatin1Char('T'));
        check(4, 0, QLatin1Char('T'));
        check(7, 0, shown ? QLatin1Char('B') : QLatin1Char('T'));
    }

    // 음력·절기 표시 turned on grows the day row within the table, and
    // leaves the window's size and its controls where they were; turned off
    // again, every pixel of the window is as before, and the row is 24
    // pixels high again. In the light and a dark palette, with and without
    // the holiday colours.
    void almanacLineOffRestoresEveryPixel_data() {
        QTest::addColumn<QString>("steps");
        QTest::newRow("Light") << "";
        QTest::newRow("Dark") << "dark";
        QTest::newRow("LightColours") << "colours";
        QTest::newRow("DarkColoursSelected") << "dark colours click2 shiftClick4 button";
    }
    void almanacLineOffRestoresEveryPixel() {
        QFETCH(QString, steps);
        TStringGrid* grid = Grid();
        Form1->ShowSelection({2026, 9, 4, 1}, false);
        RunSteps(steps);
        const QRect before = grid->visualRect(grid->model()->index(1, 1));
        QCOMPARE(before.height(), 24);
        const QImage off = OnScreen(Form1);
        const QList<QRect> geometries = Geometries();

        RunSteps("almanac");
        const QRect grown = grid->visualRect(grid->model()->index(1, 1));
        QCOMPARE(grown.height(), grid->NotesRowHeight());
        QVERIFY(grown.height() > 24);
        QCOMPARE(grown.top(), before.top());
        // Within the table's area, without a scroll bar.
        QVERIFY(grown.bottom() < grid->viewport()->height());
        QVERIFY(!grid->verticalScrollBar()->isVisible());
        QCOMPARE(Geometries(), geometries);
        QVERIFY(OnScreen(Form1) != off);

        RunSteps("almanac");
        QCOMPARE(grid->visualRect(grid->model()->index(1, 1)), before);
        QCOMPARE(Geometries(), geometries);
        QVERIFY(OnScreen(Form1) == off);
    }

    // Remembered on, the switch gives the empty row at start-up its grown
    // height already.
    void almanacLineAtStartUp() {
        delete Form1;
        WriteAlmanacLine(true);
        Application->CreateForm(Form1);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1, kHangGuardMs));
        TStringGrid* grid = Grid();
        QVERIFY(Form1->Act_AlmanacLine->isChecked());
        QCOMPARE(grid->Cell(1, 1), QString());
        QVERIFY(grid->NotesRowHeight() > 24);
        QCOMPARE(grid->visualRect(grid->model()->index(1, 1)).height(), grid->NotesRowHeight());
        // Showing the week changes no height.
        const QRect empty = grid->visualRect(grid->model()->index(1, 7));
        Form1->ShowSelection({2026, 9, 4, 1}, false);
        QCOMPARE(grid->visualRect(grid->model()->index(1, 7)), empty);
    }

    // With 음력·절기 표시 on, every day cell of 추석 week 2026 has a line
    // under its number: 8.10 on the 20th, the anniversary 치매극복의 날 on
    // the 21st, 8.12 on the 22nd, the anniversary 이산가족의 날 (before
    // 추분) on the 23rd, then 추석 전날, 추석 and 추석 다음 날. A holiday's line is red
    // with the colours on, like its number; the others, and every line with
    // the colours off, are a quieter shade of the text colour that still
    // contrasts by 4.5 with the cell; a highlighted cell's line has the
    // highlighted text's colour. (The red's contrast is the number's, which
    // inksKeepTheirContrast holds, and the quiet anniversaries' is the
    // digits'; small Hangul have no whole pixel of it to measure.)
    void almanacLineUnderEveryNumber_data() {
        QTest::addColumn<QString>("steps");
        // 'R' red, 'Q' quiet text, 'q' quiet text without a whole pixel,
        // 'H' highlighted text
        QTest::addColumn<QString>("inks");
        QTest::newRow("Off") << ""
                             << "QqQqQQQ";
        QTest::newRow("OffDark") << "dark"
                                 << "QqQqQQQ";
        QTest::newRow("Colours") << "colours"
                                 << "QqQqRRR";
        QTest::newRow("ColoursDark") << "dark colours"
                                     << "QqQqRRR";
        QTest::newRow("ColoursSelected") << "colours click2 shiftClick6 button"
                                         << "QHHHHHR";
        QTest::newRow("ColoursDarkSelected") << "dark colours click4 shiftClick6 button"
                                             << "QQQHHHR";
    }
    void almanacLineUnderEveryNumber() {
        QFETCH(QString, steps);
        QFETCH(QString, inks);
        TStringGrid* grid = Grid();
        Form1->ShowSelection({2026, 9, 4, 1}, false);
        RunSteps("almanac " + steps);
        QCOMPARE(grid->CellNote(1, 1), QStringLiteral("8.10"));
        QCOMPARE(grid->CellNote(2, 1), QStringLiteral("치매극복의 날"));
        QCOMPARE(grid->CellNote(4, 1), QStringLiteral("이산가족의 날"));
        QCOMPARE(grid->CellNote(6, 1), QStringLiteral("추석"));
        const QPalette& palette = grid->palette();
        const QImage image = OnScreen(grid->viewport());
        for (int col = 1; col <= 7; ++col) {
            const QRect cell = grid->visualRect(grid->model()->index(1, col));
            const QColor background = LookOf(image, cell, QColor()).Background;
            const BandInk ink = InkIn(image, NoteBand(cell), background);
            const QColor strongest = ink.Strongest.toHsv();
            const QString where = QStringLiteral("column %1, ink %2 on %3")
                                      .arg(col)
                                      .arg(ink.Strongest.name(), background.name());
            QVERIFY2(ink.Pixels > 10, qPrintable(where));
            switch (inks[col - 1].toLatin1()) {
                case 'R':
                    QVERIFY2(strongest.hsvSaturation() > 100, qPrintable(where));
                    QVERIFY2(strongest.hsvHue() < 20 || strongest.hsvHue() > 340,
                             qPrintable(where));
                    break;
                case 'q':
                case 'Q': {
                    // The digits' stems are whole pixels of the line's colour.
                    const QColor text = palette.color(QPalette::Text);
                    QVERIFY2(strongest.hsvSaturation() < 60, qPrintable(where));
                    QVERIFY2(inks[col - 1] == 'q' ||
                                 ContrastRatio(ink.Strongest, background) >= kInkContrast,
                             qPrintable(where));
                    QVERIFY2(Distance(ink.Strongest, text) >= 24, qPrintable(where));
                    QVERIFY2(Distance(ink.Strongest, text) < Distance(ink.Strongest, background),
                             qPrintable(where));
                    break;
                }
                case 'H': {
                    const QColor text = palette.color(QPalette::HighlightedText);
                    QVERIFY2(Distance(ink.Strongest, text) < Distance(ink.Strongest, background),
                             qPrintable(where));
                    break;
                }
            }
        }
    }

    // A name longer than its cell ends in "…" inside the cell, before the
    // text inset at its right, where a clipped one would run to the edge;
    // the cell keeps the whole name for its tooltip.
    void longNameIsElidedInItsCell_data() {
        QTest::addColumn<QString>("steps");
        QTest::newRow("Light") << "";
        QTest::newRow("DarkColours") << "dark colours";
    }
    void longNameIsElidedInItsCell() {
        QFETCH(QString, steps);
        TStringGrid* grid = Grid();
        const QString name = QStringLiteral("우리 회사 창립 기념일");
        Form1->SetCalendar(
            HolidayCalendar({{DayNumberFromCivil(2026, 9, 22), name.toStdString()}}));
        Form1->ShowSelection({2026, 9, 4, 1}, false);
        RunSteps("almanac " + steps);
        QCOMPARE(grid->CellNote(3, 1), name);
        QVERIFY(grid->item(1, 3)->toolTip().contains(name));
        const QImage image = OnScreen(grid->viewport());
        const QRect cell = grid->visualRect(grid->model()->index(1, 3));
        const QFontMetrics metrics(grid->NoteFont());
        QVERIFY(metrics.horizontalAdvance(name) > cell.width());
        // Five small Hangul fit: a substitute day's line is never cut.
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("대체공휴일")) <=
                cell.width() - 2 * TStringGrid::TextInset);
        const QColor background = LookOf(image, cell, QColor()).Background;
        const BandInk ink = InkIn(image, NoteBand(cell), background);
        const qreal ratio = image.devicePixelRatio();
        const QString where = QStringLiteral("rightmost ink at %1 of %2 device pixels")
                                  .arg(ink.RightmostX - std::lround(cell.left() * ratio))
                                  .arg(cell.width() * ratio);
        QVERIFY2(ink.RightmostX >= std::lround((cell.left() + cell.width() * 3 / 4) * ratio),
                 qPrintable(where));
        QVERIFY2(ink.RightmostX < std::lround((cell.right() + 1 - TStringGrid::TextInset) * ratio),
                 qPrintable(where));
        // The grid line beside the cell is whole.
        const QColor line = image.pixelColor(int(std::lround((cell.right() + 1) * ratio)),
                                             int(std::lround(cell.top() * ratio)));
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            QCOMPARE(image.pixelColor(int(std::lround((cell.right() + 1) * ratio)),
                                      int(std::lround(y * ratio))),
                     line);
        }
    }

    // An ink is drawn in its own colour where it contrasts enough with the
    // background, and else in the nearest shade of its hue that contrasts
    // by 4.5 at least: on light and dark cells, headings and the highlight.
    void inksKeepTheirContrast() {
        const QList<QColor> backgrounds{Qt::white,
                                        QColor(0xef, 0xef, 0xef),
                                        QColor(30, 30, 30),
                                        QColor(50, 50, 50),
                                        QColor(128, 128, 128),
                                        QColor(40, 90, 160),
                                        QColor(0x30, 0x8c, 0xc6),
                                        Qt::black};
        for (const QColor& wanted : {QColor(0xd3, 0x2f, 0x2f), QColor(0x15, 0x65, 0xc0)}) {
            for (const QColor& background : backgrounds) {
                const QColor ink = ReadableInk(wanted, background);
                const QString where = wanted.name() + QStringLiteral(" on ") + background.name() +
                                      QStringLiteral(": ") + ink.name();
                QVERIFY2(ContrastRatio(ink, background) >= kInkContrast, qPrintable(where));
                QVERIFY2(std::abs(ink.toHsl().hslHue() - wanted.toHsl().hslHue()) <= 3 ||
                             ink.toHsl().hslSaturation() == 0 || ink.toHsl().lightness() >= 250 ||
                             ink.toHsl().lightness() <= 5,
                         qPrintable(where));
                if (ContrastRatio(wanted, background) >= kInkContrast) {
                    QVERIFY2(ink == wanted, qPrintable(where));
                }
            }
        }
        // WCAG's own figures: black on white 21, the same colour 1.
        QCOMPARE(qRound(ContrastRatio(Qt::black, Qt::white) * 100), 2100);
        QCOMPARE(ContrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
        // #767676 on white is the classic threshold grey, 4.54.
        QCOMPARE(qRound(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) * 100), 454);
    }

    // The frame and the highlight cover the cell and no more: the headings
    // and the grid lines beside the current cell keep their colours.
    void focusFrameStaysInsideItsCell() {
        TStringGrid* grid = Grid();
        const QImage image = grid->viewport()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QRect cell = grid->visualRect(grid->model()->index(1, 1));
        const auto at = [&](int x, int y) {
            return image.pixelColor(int(x * ratio), int(y * ratio));
        };
        const QColor line = at(cell.right() + 1, cell.center().y());
        QCOMPARE(at(cell.left() - 1, cell.center().y()), line);
        QCOMPARE(at(cell.center().x(), cell.top() - 1), line);
        QCOMPARE(at(cell.center().x(), cell.bottom() + 1), line);
        QCOMPARE(at(cell.right() - 4, cell.top() - 4), grid->palette().color(QPalette::Button));
    }

    // Keys and the mouse never make a heading current or selected. Each
    // case starts with the week shown, the focused grid's current cell on
    // day column `start` and only that cell selected; `at` and `to` are
    // (column, row) places of the grid's layout.
    void currentCellStaysOnTheDays_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("selected");
        const int none = int(Qt::NoModifier);
        const int shift = int(Qt::ShiftModifier);
        const int control = int(Qt::ControlModifier);
        const QPoint nowhere;
        const auto key = [&](const char* name, Qt::Key pressed, int modifiers, int start,
                             int current, QList<int> selected) {
            QTest::newRow(name) << "key" << int(pressed) << modifiers << nowhere << nowhere << start
                                << current << selected;
        };
        key("Up", Qt::Key_Up, none, 3, 3, {3});
        key("CtrlUp", Qt::Key_Up, control, 3, 3, {3});
        key("Home", Qt::Key_Home, none, 3, 1, {1});
        key("CtrlHome", Qt::Key_Home, control, 3, 1, {1});
        key("PageUp", Qt::Key_PageUp, none, 3, 3, {3});
        key("LeftInFirstColumn", Qt::Key_Left, none, 1, 1, {1});
        key("ShiftUp", Qt::Key_Up, shift, 3, 3, {3});
        key("ShiftLeftInFirstColumn", Qt::Key_Left, shift, 1, 1, {1});
        key("ShiftHome", Qt::Key_Home, shift, 3, 1, Columns(1, 3));
        key("ShiftCtrlHome", Qt::Key_Home, shift | control, 3, 1, Columns(1, 3));
        key("ShiftPageUp", Qt::Key_PageUp, shift, 3, 3, {3});
        key("CtrlA", Qt::Key_A, control, 3, 3, Columns(1, 7));
        // Keys that stay on the days move as in any table.
        key("Right", Qt::Key_Right, none, 3, 4, {4});
        key("End", Qt::Key_End, none, 3, 7, {7});
        key("ShiftRight", Qt::Key_Right, shift, 3, 4, Columns(3, 4));
        key("Down", Qt::Key_Down, none, 3, 3, {3});
        // With Ctrl the selection follows the current cell as without it.
        key("CtrlRight", Qt::Key_Right, control, 3, 4, {4});
        key("CtrlEnd", Qt::Key_End, control, 3, 7, {7});
        key("CtrlSpace", Qt::Key_Space, control, 3, 3, {3});

        // Typing the first letter of a heading does not search for it.
        QTest::newRow("TypeAHeadingsLetter")
            << "type" << 0 << none << nowhere << nowhere << 1 << 1 << QList<int>{1};

        const auto mouse = [&](const char* name, const char* action, int modifiers, QPoint at,
                               QPoint to, int current, QList<int> selected) {
            QTest::newRow(name) << action << 0 << modifiers << at << to << 3 << current << selected;
        };
        mouse("ClickDayHeading", "click", none, {5, 0}, nowhere, 3, {3});
        mouse("ClickDateHeading", "click", none, {0, 1}, nowhere, 3, {3});
        mouse("ClickCorner", "click", none, {0, 0}, nowhere, 3, {3});
        mouse("ShiftClickDayHeading", "click", shift, {6, 0}, nowhere, 3, {3});
        mouse("CtrlClickDayHeading", "click", control, {6, 0}, nowhere, 3, {3});
        mouse("DoubleClickDayHeading", "doubleClick", none, {5, 0}, nowhere, 3, {3});
        mouse("ClickBesideTheCells", "click", none, {8, 1}, nowhere, 3, {3});
        mouse("ClickUnderTheCells", "click", none, {4, 2}, nowhere, 3, {3});
        mouse("DragOntoDayHeading", "drag", none, {3, 1}, {5, 0}, 5, Columns(3, 5));
        mouse("DragOntoDateHeading", "drag", none, {3, 1}, {0, 1}, 1, Columns(1, 3));
        mouse("DragOntoCorner", "drag", none, {3, 1}, {0, 0}, 1, Columns(1, 3));
        mouse("DragBesideTheCells", "drag", none, {3, 1}, {8, 1}, 7, Columns(3, 7));
        mouse("DragUnderTheCells", "drag", none, {3, 1}, {5, 2}, 5, Columns(3, 5));
        mouse("DragFromDayHeading", "drag", none, {2, 0}, {5, 1}, 3, {3});
        mouse("DragFromBesideTheCells", "drag", none, {8, 1}, {5, 1}, 3, {3});
        // The mouse on the days selects as in any table.
        mouse("ClickDay", "click", none, {5, 1}, nowhere, 5, {5});
        mouse("ShiftClickDay", "click", shift, {6, 1}, nowhere, 6, Columns(3, 6));
        mouse("DragOverDays", "drag", none, {2, 1}, {4, 1}, 4, Columns(2, 4));
    }
    void currentCellStaysOnTheDays() {
        QFETCH(QString, action);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, at);
        QFETCH(QPoint, to);
        QFETCH(int, start);
        QFETCH(int, current);
        QFETCH(QList<int>, selected);
        TStringGrid* grid = Grid();
        QWidget* viewport = grid->viewport();
        Form1->Button1Click(nullptr);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, PointIn(start, 1));
        QCOMPARE(SelectedDayColumns(), QList<int>{start});

        const auto mods = Qt::KeyboardModifiers(modifiers);
        const QPoint from = PointIn(at.x(), at.y());
        if (action == "key") {
            QTest::keyClick(grid, Qt::Key(key), mods);
        } else if (action == "type") {
            // 일 heads column 1, where a search from the day below would
            // wrap round to it.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                            QStringLiteral("일"));
            QApplication::sendEvent(grid, &press);
        } else if (action == "click") {
            QTest::mouseClick(viewport, Qt::LeftButton, mods, from);
        } else if (action == "doubleClick") {
            QTest::mouseDClick(viewport, Qt::LeftButton, mods, from);
        } else if (action == "drag") {
            const QPoint end = PointIn(to.x(), to.y());
            QTest::mousePress(viewport, Qt::LeftButton, mods, from);
            QTest::mouseMove(viewport, (from + end) / 2);
            QTest::mouseMove(viewport, end);
            QTest::mouseRelease(viewport, Qt::LeftButton, mods, end);
        }
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(grid->currentColumn(), current);
        QCOMPARE(SelectedDayColumns(), selected);
        QCOMPARE(QApplication::focusWidget(), grid);
    }

    // A click on a heading while another control has the focus brings the
    // focus to the grid, and leaves its current cell where it was.
    void clickOnAHeadingFocusesTheGrid() {
        TStringGrid* grid = Grid();
        QTest::mouseClick(Dispaly(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), Dispaly());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, PointIn(4, 0));
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(grid->currentColumn(), 1);
    }
};

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    GridTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GridTest.moc"
