#pragma once

#include <QCalendarWidget>
#include <QWidget>

#include "calendar/DateFieldReasons.h"
#include "runtime/DateTime.h"
#include "ui_DateInput.h"

namespace weekcal {

// A date asked for as 날짜로 이동 and 내 날 추가 ask for it: one date field,
// which takes a date as people type or paste it, a calendar that drops
// down from the button beside it (or Alt+Down, F4), the choice of 양력
// (solar, the default) or 음력 (lunar) with 윤달 (the leap month) for a
// lunar date, and a line that says why the text is no date weekcal can
// show. A lunar date stands for its solar day (ReadTypedLunarDate).
// Changing the calendar writes the field's day anew in the other one; the
// calendar that drops down is a solar one, and a day chosen there is
// written as a solar date. While the text is no date, Enter in the field
// has a screen reader speak the reason. 양력 and 음력 are a button group of
// their own (Grp_Calendar): ungrouped radio buttons would share one choice
// with every radio button of the dialog around them.
class TDateInput : public QWidget, public Ui::TDateInput {
    Q_OBJECT

  public:
    explicit TDateInput(QWidget* parent = nullptr);

    // Shows `start`, a date of the years it takes, as the field's
    // suggestion; Date() gives it while the field holds no date.
    void Start(const CivilDate& start);

    // Whether the field holds a date, and the date (solar: the day a lunar
    // date falls on) or `start` while it holds none.
    bool HasDate() const { return reading_.Date.has_value(); }
    CivilDate Date() const;
    // Whether the date was given on the lunar calendar.
    bool IsLunar() const { return Opt_Lunar->isChecked(); }
    // Why the field holds no date; empty while it holds one.
    QString Reason() const { return QString::fromStdString(reading_.Reason); }

  signals:
    // The field's reading has changed.
    void ReadingChanged();

  private:
    // Reads the field, shows the reason and tells of the new reading.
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
    CivilDate start_{2008, 12, 1};
    QCalendarWidget calendar_;
};

}  // namespace weekcal
