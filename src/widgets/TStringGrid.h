#pragma once

// TStringGrid: a table of text cells with heading rows and columns; how
// its cells are painted is CellDelegate's.

#include <QMouseEvent>
#include <QString>
#include <QTableWidget>

class QMenu;

namespace weekcal {

// A grid of text cells, addressed by column and row. The first FixedCols
// columns and FixedRows rows are headings: grey (the button-face colour) and
// never selected. Cells can be selected, as a range, but never edited. Each
// column is DefaultColWidth and each row DefaultRowHeight pixels wide, plus
// a grid line of one pixel. A cell's text is drawn left-aligned, 2 pixels in
// from the cell's left and top edges, and clipped to the cell.
//
// The current cell is always a cell that is not a heading: keys, typing and
// the mouse never put it, or a selection, on a heading. The right mouse
// button moves neither: it opens the grid's context menu, which holds the
// grid's actions (QWidget::addAction), as do the Menu key and Shift+F10. While the grid has
// the focus, the current cell keeps the normal colours and shows a dotted
// focus frame, and the other selected cells are highlighted; without the
// focus, every selected cell, the current one included, is highlighted.
class TStringGrid : public QTableWidget {
    Q_OBJECT
    Q_PROPERTY(int ColCount READ ColCount WRITE SetColCount)
    Q_PROPERTY(int RowCount READ RowCount WRITE SetRowCount)
    Q_PROPERTY(int DefaultColWidth READ DefaultColWidth WRITE SetDefaultColWidth)
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE SetDefaultRowHeight)

  public:
    static constexpr int FixedCols = 1;
    static constexpr int FixedRows = 1;
    static constexpr int GridLineWidth = 1;
    static constexpr int TextInset = 2;

    explicit TStringGrid(QWidget* parent = nullptr);

    int ColCount() const { return columnCount(); }
    void SetColCount(int count);
    int RowCount() const { return rowCount(); }
    void SetRowCount(int count);
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);

    static bool IsFixed(int col, int row) { return col < FixedCols || row < FixedRows; }

    // The text of a cell; empty for a cell never written. The headings of
    // the first row also label their columns, and those of the first
    // column their rows, in the hidden headers, where assistive technology
    // reads a cell's column and row names. The headings' own column and
    // row have empty labels, as has a label never written, never Qt's
    // section number.
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    // Sets what assistive technology reads as a cell's description, beside
    // its text as its name. A cell outside the grid is ignored.
    void SetCellDescription(int col, int row, const QString& description);

    // Whether a cell's text is drawn in the bold face of the grid's font;
    // nothing else of the cell changes with it. A cell outside the grid is
    // ignored, and is not bold.
    bool CellBold(int col, int row) const;
    void SetCellBold(int col, int row, bool bold);

    // The colour a cell's text is meant to have, such as red for a cell
    // to stand out; an invalid colour (the default) keeps the text's
    // normal colour. Inks show only while InksShown, and never on a
    // highlighted cell, whose text keeps the palette's highlighted-text
    // colour. On every background the ink is drawn at a contrast of at
    // least kInkContrast (CellDelegate.h): where the colour itself falls
    // short, a darker shade of it on a light background, a lighter one on
    // a dark background (ReadableInk). A cell outside the grid is ignored.
    QColor CellInk(int col, int row) const;
    void SetCellInk(int col, int row, const QColor& ink);
    bool InksShown() const { return inksShown_; }
    void SetInksShown(bool shown);

    // The text shown when the pointer rests on a cell; empty for none.
    void SetCellToolTip(int col, int row, const QString& text);

    // A cell's note: a short second line under its text in a smaller type
    // (NoteFont), as a wall calendar prints a holiday's name under the
    // number of its cell. Notes show only while NotesShown, and never on a
    // heading; then every row of cells that are not headings is
    // NotesRowHeight high instead of DefaultRowHeight, whether or not its
    // cells have notes, and with them hidden every pixel is as without
    // notes. A note wider than its cell, less the text inset at either
    // side, ends in "…". It is never bold. Its colour: the cell's note ink,
    // while InksShown, kept readable as a text ink is; else a quieter shade
    // of the text colour that still contrasts by kInkContrast; on a
    // highlighted cell, the highlighted text colour. A cell outside the
    // grid is ignored.
    QString CellNote(int col, int row) const;
    void SetCellNote(int col, int row, const QString& note);
    QColor CellNoteInk(int col, int row) const;
    void SetCellNoteInk(int col, int row, const QColor& ink);
    bool NotesShown() const { return notesShown_; }
    void SetNotesShown(bool shown);
    // The grid's font, a fifth smaller.
    const QFont& NoteFont() const;
    // The height of a row of cells while notes show: the text's line and
    // the note's line, within the text inset above and below, and never
    // less than DefaultRowHeight.
    int NotesRowHeight() const;

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;
    void keyboardSearch(const QString& search) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // A cell's value in one of the grid's own item roles; an invalid value
    // for a cell outside the grid or a role never set.
    QVariant CellData(int col, int row, int role) const;
    // Sets it, unless the cell is outside the grid or its value, read as a
    // T (false, an invalid colour, an empty text when never set), is
    // `value` already: then nothing changes and nothing is repainted.
    template <typename T>
    void SetCellData(int col, int row, int role, const T& value) {
        QTableWidgetItem* cell = item(row, col);
        if (cell && cell->data(role).template value<T>() != value) {
            cell->setData(role, QVariant::fromValue(value));
        }
    }

    // The cells that are not headings, in viewport coordinates.
    QRect BodyRect() const;
    // A copy of `event` at the nearest point inside BodyRect.
    QMouseEvent ClampedToBody(const QMouseEvent& event) const;
    // The context menu, one for the grid's life; its actions are set at
    // each opening.
    QMenu& ContextMenu();

    // Gives every cell an item with the flags of its kind and every header
    // section an empty label, and puts the current cell on the first cell
    // that is not a heading.
    void ResetCells();
    // Gives each row of cells that are not headings its height, with or
    // without notes.
    void ApplyRowHeights();

    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    bool inksShown_ = false;
    bool notesShown_ = false;
    // NoteFont, and the grid's font it was made from.
    mutable QFont noteFontOf_;
    mutable QFont noteFont_;
    // Whether the mouse button now held went down on a cell that is not a
    // heading; a press anywhere else starts no selection.
    bool pressedOnBody_ = false;
    QMenu* contextMenu_ = nullptr;  // a child of the grid, once made
};

}  // namespace weekcal
