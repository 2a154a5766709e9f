#pragma once

#include <QDialog>
#include <QEvent>

namespace weekcal {

// A modal dialog of the window that is spoken well: its first field takes
// the focus only once the dialog is the active window, and the focus is
// given up without a word to screen readers when it closes.
class TFieldDialog : public QDialog {
    Q_OBJECT

  public:
    explicit TFieldDialog(QWidget* parent);

    // Closes the dialog with `result` (Accepted or Rejected). A focused
    // text field gives up the focus first without a word to screen readers: its
    // text selection, dropped with the focus, is no news to a user who is
    // leaving the dialog.
    void done(int result) override;

  protected:
    // The field that takes the focus once the dialog is active.
    void SetFirstField(QWidget* field) { firstField_ = field; }
    void changeEvent(QEvent* event) override;

  private:
    QWidget* firstField_ = nullptr;
    bool fieldFocused_ = false;
};

}  // namespace weekcal
