#pragma once

#include <QLineEdit>

namespace weekcal {

// A one-line field for a date that the user types or pastes. It starts on
// a suggested text, wholly selected, so that whatever is typed first
// replaces it: by key, and also after a click into the field, which
// selects the whole suggestion instead of placing the cursor in it, as an
// address bar does. Once the text has been edited, a click places the
// cursor as usual. Alt+Down and F4, the keys of a drop-down, ask for the
// calendar (CalendarRequested). Screen readers hear of the selection that
// typing over it ends only as the text that replaces it. What the text means is its reader's
// business: the field knows no dates.
class TDateField : public QLineEdit {
    Q_OBJECT

  public:
    explicit TDateField(QWidget* parent = nullptr);

    // Shows `text`, wholly selected, as the suggestion.
    void Suggest(const QString& text);

  signals:
    void CalendarRequested();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The selection comes and goes with the focus as in any line edit;
    // screen readers hear of the text and its selection with the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    bool suggested_ = false;  // the text is still the suggestion
};

}  // namespace weekcal
