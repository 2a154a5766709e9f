#pragma once

#include <QCalendarWidget>
#include <QDialog>
#include <QEvent>

#include "calendar/DateFieldReasons.h"
#include "runtime/DateTime.h"
#include "ui_GoToDate.h"

namespace weekcal {

// 날짜로 이동: a modal dialog with one date field, which takes a date as
// people type or paste it, a calendar that drops down from the button
// beside it (or Alt+Down, F4), the choice of 양력 (solar, the default) or
// 음력 (lunar) with 윤달 (the leap month) for a lunar date, a line that
// says why the text is no date weekcal can show, and OK (확인) and Cancel
// (취소). A lunar date stands for its solar day (ReadTypedLunarDate).
// Changing the calendar writes the field's day anew in the other one; the
// calendar that drops down is a solar one, and a day chosen there is
// written as a solar date.
// OK is available only while the text is such a date; Enter accepts it,
// and while the text is none, Enter has a screen reader speak the reason.
// Escape, like Cancel, rejects it.
class TGoToDateDialog : public QDialog, public Ui::TGoToDateDialog {
    Q_OBJECT

  public:
    // The dialog over `parent`, on `start`, a date of the years it takes.
    TGoToDateDialog(QWidget* parent, const CivilDate& start);

    // The date in the field; only for a dialog that was accepted.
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
    // Reads the field, makes OK available or not and shows the reason.
    void ReadField();
    // Makes the reason the field's description, which a screen reader
    // reads when the field takes the focus. While the field has the focus
    // its description stays: Orca 48 would speak each change, and Enter
    // speaks the reason anyway (SayWhyNoDate).
    void DescribeField();
    // 양력 or 음력 chosen: the field's day, if it has one, in that calendar.
    void CalendarChanged();
    // Writes `date` into the field as a suggestion, in the chosen calendar;
    // a day without a lunar date keeps the field's text.
    void WriteDate(const CivilDate& date);
    // Drops the calendar down under the field, on the field's date.
    void ShowCalendar();
    // Writes the calendar's date into the field and closes it.
    void TakeCalendarDate(QDate date);
    // Enter in the field: a screen reader speaks why there is no date.
    void SayWhyNoDate();

    TypedDateReading reading_;
    CivilDate start_;
    QCalendarWidget calendar_;
    bool fieldFocused_ = false;
};

}  // namespace weekcal
