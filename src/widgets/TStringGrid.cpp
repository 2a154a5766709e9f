#include "widgets/TStringGrid.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <utility>

#include "widgets/Accessibility.h"

namespace weekcal {

namespace {

// The item data roles that hold whether a cell is drawn bold, and its ink.
constexpr int kBoldRole = Qt::UserRole + 1;
constexpr int kInkRole = Qt::UserRole + 2;
// ... and its note and the note's ink.
constexpr int kNoteRole = Qt::UserRole + 3;
constexpr int kNoteInkRole = Qt::UserRole + 4;

// How much of the way from the text colour to the background a note
// without ink is drawn: quieter than the text, before the contrast check.
constexpr double kNoteQuietness = 0.35;
// The size of a note's type, in parts of the grid's font.
constexpr double kNoteScale = 0.8;

// The colours a cell is drawn in.
struct CellColours {
    QColor Background;
    QColor Text;
};

// Whether a day cell is drawn highlighted: selected, and not the focused
// grid's current cell.
bool Highlighted(const QStyleOptionViewItem& cell) {
    const bool focusedCurrent = (cell.state & QStyle::State_HasFocus) != 0;
    const bool selected = (cell.state & QStyle::State_Selected) != 0;
    return selected && !focusedCurrent;
}

// Headings are grey with button text. While the grid has the focus, its
// current cell keeps the normal colours (its focus frame marks it); every
// other selected cell, and the current one while the grid is not focused,
// is highlighted. A valid `ink` takes the text's place on a cell that is
// not highlighted, as readable as TStringGrid::ReadableInk makes it.
CellColours ColoursOf(const QStyleOptionViewItem& cell, bool heading, const QColor& ink) {
    const QPalette& palette = cell.palette;
    const auto inked = [&ink](CellColours colours) {
        if (ink.isValid()) colours.Text = TStringGrid::ReadableInk(ink, colours.Background);
        return colours;
    };
    if (heading) {
        return inked({palette.color(QPalette::Button), palette.color(QPalette::ButtonText)});
    }
    if (Highlighted(cell)) {
        return {palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)};
    }
    return inked({palette.color(QPalette::Base), palette.color(QPalette::Text)});
}

// The colour of a day cell's note: the highlighted text on a highlighted
// cell, a valid `ink` as ColoursOf draws a text's, and otherwise the text
// colour moved kNoteQuietness of the way to the background, or as little
// less as keeps it readable.
QColor NoteColourOf(const QStyleOptionViewItem& cell, const QColor& ink) {
    const CellColours colours = ColoursOf(cell, false, ink);
    if (Highlighted(cell) || ink.isValid()) return colours.Text;
    const QColor text = colours.Text.toRgb();
    const QColor background = colours.Background.toRgb();
    const auto mix = [](float from, float to) {
        return float(from + (to - from) * kNoteQuietness);
    };
    const QColor quiet = QColor::fromRgbF(mix(text.redF(), background.redF()),
                                          mix(text.greenF(), background.greenF()),
                                          mix(text.blueF(), background.blueF()));
    return TStringGrid::ReadableInk(quiet, background);
}

// A colour channel of sRGB, 0 to 1, in linear light.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

// A dotted frame one pixel wide along the inside of `rect`: every other
// pixel of its edges, starting at the top-left corner. Drawn as pixel
// squares, so that on a denser screen each dot covers whole device pixels.
void DrawFocusFrame(QPainter& painter, const QRect& rect, const QColor& colour) {
    const auto dot = [&](int x, int y) {
        if ((x - rect.left() + y - rect.top()) % 2 == 0) painter.fillRect(x, y, 1, 1, colour);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        dot(rect.right(), y);
    }
}

// Paints a cell in the colours above, with the text at the grid's inset
// and, on the focused grid's current cell, the focus frame.
class CellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const bool heading = TStringGrid::IsFixed(index.column(), index.row());
        const auto* grid = qobject_cast<const TStringGrid*>(parent());
        const QColor ink =
            grid && grid->InksShown() ? index.data(kInkRole).value<QColor>() : QColor();
        const CellColours colours = ColoursOf(cell, heading, ink);
        painter->save();
        painter->setClipRect(cell.rect);
        painter->fillRect(cell.rect, colours.Background);
        painter->setPen(colours.Text);
        if (index.data(kBoldRole).toBool()) {
            QFont bold = painter->font();
            bold.setBold(true);
            painter->setFont(bold);
        }
        const int inset = TStringGrid::TextInset;
        painter->drawText(cell.rect.adjusted(inset, inset, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          cell.text);
        if (!heading && grid && grid->NotesShown()) {
            const QColor noteInk =
                grid->InksShown() ? index.data(kNoteInkRole).value<QColor>() : QColor();
            painter->setFont(grid->NoteFont());
            painter->setPen(NoteColourOf(cell, noteInk));
            DrawNote(*painter, cell.rect, grid->fontMetrics().height(),
                     index.data(kNoteRole).toString());
        }
        if (!heading && (cell.state & QStyle::State_HasFocus)) {
            DrawFocusFrame(*painter, cell.rect, colours.Text);
        }
        painter->restore();
    }

  private:
    // Draws `note` in the painter's font and pen under a text line
    // `textHeight` high, within the text inset at the cell's sides.
    static void DrawNote(QPainter& painter, const QRect& cell, int textHeight,
                         const QString& note) {
        if (note.isEmpty()) return;
        const int inset = TStringGrid::TextInset;
        const QFontMetrics metrics = painter.fontMetrics();
        const QRect line(cell.left() + inset, cell.top() + inset + textHeight,
                         cell.width() - 2 * inset, metrics.height());
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop,
                         metrics.elidedText(note, Qt::ElideRight, line.width()));
    }
};

}  // namespace

// The grid starts empty and gets its five columns and rows once the
// headers are hidden: cells added while the headers show make them measure
// their number texts, in a bold font loaded for nothing else.
TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(GridLineWidth);
    verticalHeader()->setMinimumSectionSize(GridLineWidth);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setItemDelegate(new CellDelegate(this));
    SetDefaultColWidth(defaultColWidth_);
    SetDefaultRowHeight(defaultRowHeight_);
    setColumnCount(5);
    setRowCount(5);
    ResetCells();
}

void TStringGrid::SetColCount(int count) {
    setColumnCount(count);
    ResetCells();
}

void TStringGrid::SetRowCount(int count) {
    setRowCount(count);
    ResetCells();
    ApplyRowHeights();
}

void TStringGrid::SetDefaultColWidth(int width) {
    defaultColWidth_ = width;
    horizontalHeader()->setDefaultSectionSize(width + GridLineWidth);
}

void TStringGrid::SetDefaultRowHeight(int height) {
    defaultRowHeight_ = height;
    verticalHeader()->setDefaultSectionSize(height + GridLineWidth);
    ApplyRowHeights();
}

QString TStringGrid::Cell(int col, int row) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
    QTableWidgetItem* cell = item(row, col);
    if (!cell) return;
    const bool changed = cell->text() != text;
    cell->setText(text);
    if (changed) TellCellChanged(this, row, col, QAccessible::NameChanged);
    if (row < FixedRows && col >= FixedCols) horizontalHeaderItem(col)->setText(text);
    if (col < FixedCols && row >= FixedRows) verticalHeaderItem(row)->setText(text);
}

void TStringGrid::SetCellDescription(int col, int row, const QString& description) {
    QTableWidgetItem* cell = item(row, col);
    if (!cell || cell->data(Qt::AccessibleDescriptionRole).toString() == description) return;
    cell->setData(Qt::AccessibleDescriptionRole, description);
    TellCellChanged(this, row, col, QAccessible::DescriptionChanged);
}

bool TStringGrid::CellBold(int col, int row) const {
    return CellData(col, row, kBoldRole).value<bool>();
}

void TStringGrid::SetCellBold(int col, int row, bool bold) {
    SetCellData(col, row, kBoldRole, bold);
}

QColor TStringGrid::CellInk(int col, int row) const {
    return CellData(col, row, kInkRole).value<QColor>();
}

void TStringGrid::SetCellInk(int col, int row, const QColor& ink) {
    SetCellData(col, row, kInkRole, ink);
}

void TStringGrid::SetInksShown(bool shown) {
    if (inksShown_ == shown) return;
    inksShown_ = shown;
    viewport()->update();
}

void TStringGrid::SetCellToolTip(int col, int row, const QString& text) {
    QTableWidgetItem* cell = item(row, col);
    if (cell && cell->toolTip() != text) cell->setToolTip(text);
}

QString TStringGrid::CellNote(int col, int row) const {
    return CellData(col, row, kNoteRole).toString();
}

void TStringGrid::SetCellNote(int col, int row, const QString& note) {
    SetCellData(col, row, kNoteRole, note);
}

QColor TStringGrid::CellNoteInk(int col, int row) const {
    return CellData(col, row, kNoteInkRole).value<QColor>();
}

void TStringGrid::SetCellNoteInk(int col, int row, const QColor& ink) {
    SetCellData(col, row, kNoteInkRole, ink);
}

QVariant TStringGrid::CellData(int col, int row, int role) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->data(role) : QVariant();
}

void TStringGrid::SetNotesShown(bool shown) {
    if (notesShown_ == shown) return;
    notesShown_ = shown;
    ApplyRowHeights();
    viewport()->update();
}

// The note's font is made once for each font of the grid: a paint draws
// seven notes.
const QFont& TStringGrid::NoteFont() const {
    if (noteFontOf_ != font()) {
        noteFontOf_ = font();
        noteFont_ = font();
        if (noteFont_.pointSizeF() > 0) {
            noteFont_.setPointSizeF(noteFont_.pointSizeF() * kNoteScale);
        } else {
            noteFont_.setPixelSize(
                std::max(1, int(std::lround(noteFont_.pixelSize() * kNoteScale))));
        }
    }
    return noteFont_;
}

int TStringGrid::NotesRowHeight() const {
    const int lines = fontMetrics().height() + QFontMetrics(NoteFont(), this).height();
    return std::max(defaultRowHeight_, TextInset + lines + TextInset);
}

double TStringGrid::ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Steps the HSL lightness of `ink` away from the background's, one
// hundredth at a time, until the contrast holds. The walk ends at black on
// a background brighter than the luminance 0.18 and at white on any other,
// and either contrasts with such a background by more than 4.5.
QColor TStringGrid::ReadableInk(const QColor& ink, const QColor& background) {
    if (ContrastRatio(ink, background) >= kInkContrast) return ink;
    QColor shade = ink.toHsl();
    const bool darken = RelativeLuminance(background) > 0.18;
    for (int step = 0; step <= 100 && ContrastRatio(shade, background) < kInkContrast; ++step) {
        const double lightness = std::clamp(shade.lightnessF() + (darken ? -0.01 : 0.01), 0.0, 1.0);
        shade.setHslF(shade.hslHueF(), shade.hslSaturationF(), float(lightness));
    }
    return shade.toRgb();
}

QRect TStringGrid::BodyRect() const {
    if (rowCount() <= FixedRows || columnCount() <= FixedCols) return {};
    return visualRect(model()->index(FixedRows, FixedCols))
        .united(visualRect(model()->index(rowCount() - 1, columnCount() - 1)));
}

QMouseEvent TStringGrid::ClampedToBody(const QMouseEvent& event) const {
    const QRect body = BodyRect();
    const QPointF at = event.position();
    const QPointF clamped(std::clamp(at.x(), qreal(body.left()), qreal(body.right())),
                          std::clamp(at.y(), qreal(body.top()), qreal(body.bottom())));
    return QMouseEvent(event.type(), clamped, event.scenePosition() + (clamped - at),
                       event.globalPosition() + (clamped - at), event.button(), event.buttons(),
                       event.modifiers(), event.pointingDevice());
}

// Keys move the current cell as in any table, but never onto a heading: a
// step that would reach one stays in the first row or column of days.
QModelIndex TStringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex target = QTableWidget::moveCursor(action, modifiers);
    if (!target.isValid() || !IsFixed(target.column(), target.row())) return target;
    if (rowCount() <= FixedRows || columnCount() <= FixedCols) return currentIndex();
    return model()->index(std::max(target.row(), FixedRows), std::max(target.column(), FixedCols));
}

// A selection by mouse or keys covers the cells of `rect` that are not
// headings.
void TStringGrid::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const QRect body = BodyRect();
    const QRect normalized = rect.normalized();
    if (!body.isValid() || !normalized.intersects(body)) return;
    QTableWidget::setSelection(normalized.intersected(body), command);
}

// Qt moves the current cell without selecting it when Ctrl is held with a
// key, for picking separate cells; a grid of one range has none to pick, so
// keys select as they do without Ctrl and the current cell stays selected.
QItemSelectionModel::SelectionFlags TStringGrid::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
    if (event && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.modifiers() & Qt::ControlModifier) {
            const QKeyEvent withoutControl(key.type(), key.key(),
                                           key.modifiers() & ~Qt::ControlModifier, key.text());
            return QTableWidget::selectionCommand(index, &withoutControl);
        }
    }
    return QTableWidget::selectionCommand(index, event);
}

// Typing letters does not search the cells: the grid's cells are not
// edited, and a search could land on a heading.
void TStringGrid::keyboardSearch(const QString&) {}

// QTableView tells screen readers that a new current cell has the focus
// even while the grid does not have it, and a screen reader then reads the
// table as if the focus had moved there. Without the focus, a new current
// cell is only drawn; the focus, when it comes, tells of it.
void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus()) {
        QTableWidget::currentChanged(current, previous);
    } else {
        QAbstractItemView::currentChanged(current, previous);
    }
}

// Screen readers hear the current cell, with its full date, after the
// grid's name when the grid takes the focus.
void TStringGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    TellFocusedCellLater(this);
}

// A press on a heading or outside the cells only focuses the grid, and so
// does a press of the right button, which opens the context menu instead.
void TStringGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    const QModelIndex pressed = indexAt(event->position().toPoint());
    pressedOnBody_ = pressed.isValid() && !IsFixed(pressed.column(), pressed.row());
    if (pressedOnBody_) {
        QTableWidget::mousePressEvent(event);
        return;
    }
    if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
    event->accept();
}

// A drag that started on a day cell selects up to the day cell nearest the
// mouse, wherever the mouse goes; other drags select nothing.
void TStringGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    if (!pressedOnBody_) return event->accept();
    QMouseEvent clamped = ClampedToBody(*event);
    QTableWidget::mouseMoveEvent(&clamped);
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* event) {
    const bool pressedOnBody = std::exchange(pressedOnBody_, false);
    if (!pressedOnBody) return event->accept();
    QMouseEvent clamped = ClampedToBody(*event);
    QTableWidget::mouseReleaseEvent(&clamped);
}

// Shift+F10 opens the context menu, as the Menu key does; where it shows
// is contextMenuEvent's to say.
void TStringGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        contextMenuEvent(&menu);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// The grid's actions as a menu: where the mouse was pressed, or, from the
// keyboard, at the current cell's centre.
void TStringGrid::contextMenuEvent(QContextMenuEvent* event) {
    if (actions().isEmpty()) return event->ignore();
    QPoint at = event->globalPos();
    if (event->reason() != QContextMenuEvent::Mouse) {
        const QRect cell = visualRect(currentIndex());
        at = viewport()->mapToGlobal(cell.isValid() ? cell.center() : QPoint());
    }
    QMenu menu(this);
    menu.setObjectName(objectName() + QStringLiteral("Menu"));
    menu.addActions(actions());
    event->accept();
    menu.exec(at);
}

// A new font makes new line heights for the notes.
void TStringGrid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) ApplyRowHeights();
}

void TStringGrid::ApplyRowHeights() {
    const int height = notesShown_ ? NotesRowHeight() : defaultRowHeight_;
    for (int row = FixedRows; row < rowCount(); ++row) {
        if (rowHeight(row) != height + GridLineWidth) setRowHeight(row, height + GridLineWidth);
    }
}

void TStringGrid::ResetCells() {
    for (int col = 0; col < columnCount(); ++col) {
        if (!horizontalHeaderItem(col)) setHorizontalHeaderItem(col, new QTableWidgetItem);
    }
    for (int row = 0; row < rowCount(); ++row) {
        if (!verticalHeaderItem(row)) setVerticalHeaderItem(row, new QTableWidgetItem);
    }
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            if (item(row, col)) continue;
            auto* cell = new QTableWidgetItem;
            cell->setFlags(IsFixed(col, row) ? Qt::ItemIsEnabled
                                             : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row, col, cell);
        }
    }
    if (rowCount() > FixedRows && columnCount() > FixedCols) setCurrentCell(FixedRows, FixedCols);
}

}  // namespace weekcal
