// TStringGrid: a table of text cells with heading rows and columns, its
// item roles, and its rules for selection, keys, the mouse and the context
// menu.

#include "widgets/TStringGrid.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <utility>

#include "widgets/Accessibility.h"
#include "widgets/CellDelegate.h"

namespace weekcal {

namespace {

// The item data roles that hold whether a cell is drawn bold, and its ink.
constexpr int kBoldRole = Qt::UserRole + 1;
constexpr int kInkRole = Qt::UserRole + 2;
// ... and its note and the note's ink.
constexpr int kNoteRole = Qt::UserRole + 3;
constexpr int kNoteInkRole = Qt::UserRole + 4;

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
// a note in every cell.
const QFont& TStringGrid::NoteFont() const {
    if (noteFontOf_ != font()) {
        noteFontOf_ = font();
        noteFont_ = NoteFontOf(font());
    }
    return noteFont_;
}

int TStringGrid::NotesRowHeight() const {
    const int lines = fontMetrics().height() + QFontMetrics(NoteFont(), this).height();
    return std::max(defaultRowHeight_, TextInset + lines + TextInset);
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
// step that would reach one stays in the first row or column of cells.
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

// Screen readers hear the current cell, with its description, after the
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

// A drag that started on a cell that is not a heading selects up to the
// nearest such cell to the mouse, wherever the mouse goes; other drags
// select nothing.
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
    QMenu& menu = ContextMenu();
    if (menu.actions() != actions()) {
        menu.clear();
        menu.addActions(actions());
    }
    event->accept();
    menu.exec(at);
}

// Made at the first opening and kept: Qt keeps a menu item's accessible
// interface for the item's action, bound to the menu that first showed
// it. A menu made anew for each opening would leave the next openings with
// the interfaces of a menu that is gone, and screen readers would hear
// nothing of their items.
QMenu& TStringGrid::ContextMenu() {
    if (!contextMenu_) {
        contextMenu_ = new QMenu(this);
        contextMenu_->setObjectName(objectName() + QStringLiteral("Menu"));
    }
    return *contextMenu_;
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
