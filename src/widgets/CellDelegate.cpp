// Paints a TStringGrid's cells: colours by focus and selection, readable
// inks, the note under a cell's text and the focus frame.

#include "widgets/CellDelegate.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "widgets/TStringGrid.h"

namespace weekcal {

namespace {

// The size of a note's type, in parts of the text's font.
constexpr double kNoteScale = 0.8;

// How much of the way from the text colour to the background a note
// without ink is drawn: quieter than the text, before the contrast check.
constexpr double kNoteQuietness = 0.35;

// Above this relative luminance a background contrasts more with black than
// with white, so an ink is made readable on it by darkening.
constexpr double kDarkerInkAbove = 0.18;

SrgbColour SrgbOf(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return {rgb.redF(), rgb.greenF(), rgb.blueF()};
}

// The colours a cell is drawn in.
struct CellColours {
    QColor Background;
    QColor Text;
};

// Whether a cell is drawn highlighted: selected, and not the focused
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
// not highlighted, as readable as ReadableInk makes it.
CellColours ColoursOf(const QStyleOptionViewItem& cell, bool heading, const QColor& ink) {
    const QPalette& palette = cell.palette;
    const auto inked = [&ink](CellColours colours) {
        if (ink.isValid()) colours.Text = ReadableInk(ink, colours.Background);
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

// The colour of a cell's note: the highlighted text on a highlighted cell,
// a valid `ink` as ColoursOf draws a text's, and otherwise the text colour
// moved kNoteQuietness of the way to the background, or as little less as
// keeps it readable.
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
    return ReadableInk(quiet, background);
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

// Draws `note` in the painter's font and pen under a text line `textHeight`
// high, within the text inset at the cell's sides.
void DrawNote(QPainter& painter, const QRect& cell, int textHeight, const QString& note) {
    if (note.isEmpty()) return;
    const int inset = TStringGrid::TextInset;
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect line(cell.left() + inset, cell.top() + inset + textHeight, cell.width() - 2 * inset,
                     metrics.height());
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop,
                     metrics.elidedText(note, Qt::ElideRight, line.width()));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    return ContrastRatio(SrgbOf(a), SrgbOf(b));
}

// Steps the HSL lightness of `ink` away from the background's, one
// hundredth at a time, until the contrast holds. The walk ends at black on
// a background brighter than kDarkerInkAbove and at white on any other,
// and either contrasts with such a background by more than 4.5.
QColor ReadableInk(const QColor& ink, const QColor& background) {
    if (ContrastRatio(ink, background) >= kInkContrast) return ink;
    QColor shade = ink.toHsl();
    const bool darken = RelativeLuminance(SrgbOf(background)) > kDarkerInkAbove;
    for (int step = 0; step <= 100 && ContrastRatio(shade, background) < kInkContrast; ++step) {
        const double lightness = std::clamp(shade.lightnessF() + (darken ? -0.01 : 0.01), 0.0, 1.0);
        shade.setHslF(shade.hslHueF(), shade.hslSaturationF(), float(lightness));
    }
    return shade.toRgb();
}

QFont NoteFontOf(const QFont& font) {
    QFont note = font;
    if (note.pointSizeF() > 0) {
        note.setPointSizeF(note.pointSizeF() * kNoteScale);
    } else {
        note.setPixelSize(std::max(1, int(std::lround(note.pixelSize() * kNoteScale))));
    }
    return note;
}

CellDelegate::CellDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const int col = index.column();
    const int row = index.row();
    const bool heading = TStringGrid::IsFixed(col, row);
    const bool inks = grid_->InksShown();
    const CellColours colours =
        ColoursOf(cell, heading, inks ? grid_->CellInk(col, row) : QColor());
    painter->save();
    painter->setClipRect(cell.rect);
    painter->fillRect(cell.rect, colours.Background);
    painter->setPen(colours.Text);
    if (grid_->CellBold(col, row)) {
        QFont bold = painter->font();
        bold.setBold(true);
        painter->setFont(bold);
    }
    const int inset = TStringGrid::TextInset;
    painter->drawText(cell.rect.adjusted(inset, inset, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                      cell.text);
    if (!heading && grid_->NotesShown()) {
        painter->setFont(grid_->NoteFont());
        painter->setPen(NoteColourOf(cell, inks ? grid_->CellNoteInk(col, row) : QColor()));
        DrawNote(*painter, cell.rect, grid_->fontMetrics().height(), grid_->CellNote(col, row));
    }
    if (!heading && (cell.state & QStyle::State_HasFocus)) {
        DrawFocusFrame(*painter, cell.rect, colours.Text);
    }
    painter->restore();
}

}  // namespace weekcal
