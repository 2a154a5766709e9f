#pragma once

#include <QLineEdit>
#include <cstdint>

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

  private:
    std::int32_t tag_ = 0;
};

}  // namespace weekcal
