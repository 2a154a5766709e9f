#pragma once

#include "runtime/DateTime.h"
#include "ui/FieldDialog.h"
#include "ui_GoToDate.h"

namespace weekcal {

// 날짜로 이동: a modal dialog that asks for a solar or lunar date
// (TDateInput), with OK (확인) and Cancel (취소). OK is available only
// while the field holds a date weekcal can show; Enter accepts it, and
// while the text is none, Enter has a screen reader speak the reason.
// Escape, like Cancel, rejects it.
class TGoToDateDialog : public TFieldDialog, public Ui::TGoToDateDialog {
    Q_OBJECT

  public:
    // The dialog over `parent`, on `start`, a date of the years it takes.
    TGoToDateDialog(QWidget* parent, const CivilDate& start);

    // The date in the field; only for a dialog that was accepted.
    CivilDate Date() const { return Inp_Date->Date(); }
};

}  // namespace weekcal
