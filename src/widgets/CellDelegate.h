#pragma once

// How a TStringGrid's cell is painted: its colours in each state of focus
// and selection, its text with its ink, its note under the text, and the
// focus frame; the rule that keeps an ink readable on its background, and
// the note's font.

#include <QColor>
#include <QFont>
#include <QStyledItemDelegate>

#include "runtime/Contrast.h"

namespace weekcal {

class TStringGrid;

// The contrast at least which an ink, and a note, is drawn with on its
// background (WCAG's contrast ratio).
inline constexpr double kInkContrast = kTextContrast;

// WCAG 2's contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour `ink` is drawn in on `background`: `ink` itself when the two
// contrast by kInkContrast, else the nearest shade of it, darker or
// lighter, that does.
QColor ReadableInk(const QColor& ink, const QColor& background);

// The font a cell's note is drawn in: the cell text's `font`, a fifth
// smaller.
QFont NoteFontOf(const QFont& font);

// Paints the cells of `grid` as TStringGrid describes them: headings grey
// with button text; while the grid has the focus, its current cell in the
// normal colours with a dotted focus frame, and every other selected cell,
// and the current one while the grid is not focused, highlighted. The
// text is drawn at the grid's inset, in bold where the cell says so, in its
// ink (kept readable) while the grid shows inks and the cell is not
// highlighted; a cell that is not a heading has its note on a second line
// while the grid shows notes.
class CellDelegate : public QStyledItemDelegate {
  public:
    explicit CellDelegate(TStringGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    const TStringGrid* grid_;
};

}  // namespace weekcal
