#pragma once

#include <QLineEdit>
#include <cstdint>

#include "widgets/Accessibility.h"

namespace weekcal {

// A one-line text field that carries an integer Tag beside its text. Here
// it is read-only: it can take the focus, select and copy, but typing,
// pasting and cutting change nothing. The background stays the normal
// text-field colour even while read-only.
class TEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

  public:
    explicit TEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

    std::int32_t Tag() const { return tag_; }
    void SetTag(std::int32_t tag) { tag_ = tag; }

  protected:
    // The whole text is selected when the focus comes by key and the
    // selection dropped when it leaves, as in any line edit; screen readers
    // hear of the text and its selection with the focus only.
    void focusInEvent(QFocusEvent* event) override {
        WithoutSelectionEvents([&] { QLineEdit::focusInEvent(event); });
    }
    void focusOutEvent(QFocusEvent* event) override {
        WithoutSelectionEvents([&] { QLineEdit::focusOutEvent(event); });
    }

  private:
    std::int32_t tag_ = 0;
};

}  // namespace weekcal
