// A one-line date field over a wholly selected suggestion.

#include "widgets/TDateField.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "widgets/Accessibility.h"

namespace weekcal {

TDateField::TDateField(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] { suggested_ = false; });
}

void TDateField::Suggest(const QString& text) {
    setText(text);
    selectAll();
    suggested_ = true;
}

void TDateField::keyPressEvent(QKeyEvent* event) {
    const bool altDown = event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier;
    const bool f4 = event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier;
    if (altDown || f4) {
        emit CalendarRequested();
        return;
    }
    // A key that types, pastes, cuts or deletes over the selection replaces
    // the selected text; a screen reader hears of the new text, and the
    // selection's end is no news (Orca 48 would say "Text unselected").
    const bool typed = !event->text().isEmpty() && event->text().front().isPrint();
    const bool replaces =
        hasSelectedText() &&
        (typed || event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
         event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete);
    if (replaces) {
        WithoutSelectionEvents([&] { QLineEdit::keyPressEvent(event); });
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

void TDateField::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // A click, not a drag: a drag selects what the user chose.
    if (suggested_ && event->button() == Qt::LeftButton && !hasSelectedText()) selectAll();
}

void TDateField::focusInEvent(QFocusEvent* event) {
    WithoutSelectionEvents([&] {
        QLineEdit::focusInEvent(event);
        // Whatever brings the focus, the suggestion is there to be typed over.
        if (suggested_) selectAll();
    });
}

void TDateField::focusOutEvent(QFocusEvent* event) {
    WithoutSelectionEvents([&] { QLineEdit::focusOutEvent(event); });
}

}  // namespace weekcal
