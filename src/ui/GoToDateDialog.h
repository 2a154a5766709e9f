#pragma once

#include <QDialog>
#include <QEvent>

#include "runtime/DateTime.h"
#include "ui_GoToDate.h"

namespace weekcal {

// 날짜로 이동: a modal dialog with one date field, Qt's date editor with its
// calendar, which takes only the dates weekcal can show (years 100 to
// 9999), and OK (확인) and Cancel (취소). Enter accepts it; Escape, like
// Cancel, rejects it.
class TGoToDateDialog : public QDialog, public Ui::TGoToDateDialog {
    Q_OBJECT

  public:
    // The dialog over `parent`, on `start`, a date of the years it takes.
    TGoToDateDialog(QWidget* parent, const CivilDate& start);

    // The date in the field.
    CivilDate Date() const;

    // Closes the dialog with `result` (Accepted or Rejected). The field
    // gives up the focus first without a word to screen readers: its text
    // selection, dropped with the focus, is no news to a user who is
    // leaving the dialog.
    void done(int result) override;

  protected:
    // The field takes the focus once the dialog is the active window.
    void changeEvent(QEvent* event) override;

  private:
    bool fieldFocused_ = false;
};

}  // namespace weekcal
