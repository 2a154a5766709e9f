#include "widgets/TStringGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace weekcal {

namespace {

// Paints a cell: the style's background, selection and focus frame, grey for
// headings, and the text at the grid's inset.
class CellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QString text = cell.text;
        cell.text.clear();
        const bool heading = TStringGrid::IsFixed(index.column(), index.row());
        if (heading) cell.backgroundBrush = cell.palette.button();
        // The focused cell shows its focus frame on the normal background;
        // the other cells of a range are highlighted.
        if (cell.state & QStyle::State_HasFocus) cell.state &= ~QStyle::State_Selected;
        const QWidget* view = cell.widget;
        view->style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

        const bool selected = (cell.state & QStyle::State_Selected) != 0;
        painter->save();
        painter->setClipRect(cell.rect);
        painter->setPen(cell.palette.color(selected  ? QPalette::HighlightedText
                                           : heading ? QPalette::ButtonText
                                                     : QPalette::Text));
        const int inset = TStringGrid::TextInset;
        painter->drawText(cell.rect.adjusted(inset, inset, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          text);
        painter->restore();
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
}

void TStringGrid::SetDefaultColWidth(int width) {
    defaultColWidth_ = width;
    horizontalHeader()->setDefaultSectionSize(width + GridLineWidth);
}

void TStringGrid::SetDefaultRowHeight(int height) {
    defaultRowHeight_ = height;
    verticalHeader()->setDefaultSectionSize(height + GridLineWidth);
}

QString TStringGrid::Cell(int col, int row) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
    QTableWidgetItem* cell = item(row, col);
    if (!cell) return;
    cell->setText(text);
    if (row < FixedRows && col >= FixedCols) horizontalHeaderItem(col)->setText(text);
    if (col < FixedCols && row >= FixedRows) verticalHeaderItem(row)->setText(text);
}

void TStringGrid::SetCellDescription(int col, int row, const QString& description) {
    if (QTableWidgetItem* cell = item(row, col)) {
        cell->setData(Qt::AccessibleDescriptionRole, description);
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
