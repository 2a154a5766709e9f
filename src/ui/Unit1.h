#pragma once

// weekcal's one window, TForm1, built from its description Unit1.ui: the
// three counters with their "<<" and ">>" buttons, the Dispaly button, the
// week's table and the commands. docs/architecture.md maps the program and
// follows a click and a shown week through its layers.

#include <QEvent>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar/DateSelection.h"
#include "calendar/WeekRow.h"
#include "korean/KoreanWeek.h"
#include "korean/UserDayFile.h"
#include "ui_Unit1.h"
#include "widgets/TForm.h"

namespace weekcal {

class TForm1 : public TForm, public Ui::TForm1 {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);

    // Published event handlers, named in the form description.
    void Btn_YearPreClick(TObject* Sender);
    void Btn_YearNextClick(TObject* Sender);
    void Btn_MonthPreClick(TObject* Sender);
    void Btn_MonthNextClick(TObject* Sender);
    void Btn_WeekPreClick(TObject* Sender);
    void Btn_WeekNextClick(TObject* Sender);
    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);
    // 이번 주 (Ctrl+T): today's week, as "--today" opens it. Raises
    // EConvertError, before anything changes, when today's date cannot be
    // shown.
    void Act_ThisWeekExecute(TObject* Sender);
    // 날짜로 이동 (Ctrl+G): asks for a date in a dialog that starts on the
    // current cell's day (today's while the row is empty) and opens its
    // week, as "--date" does.
    void Act_GoToDateExecute(TObject* Sender);
    // 내 날 추가 (Ctrl+N): asks in a dialog that starts on the current
    // cell's day for one of the user's days, appends its line to the
    // user's file and shows it at once.
    void Act_AddDayExecute(TObject* Sender);
    // 내 날 파일 열기 (the table's menu): opens the user's file with the
    // desktop's program for it, first making it, with a header that shows
    // its lines, when it does not exist.
    void Act_OpenUserFileExecute(TObject* Sender);
    // 휴일 색 표시 (the table's menu): turns the Korean calendar's colours
    // of the row and the headings on or off, and remembers the choice.
    void Act_HolidayColoursExecute(TObject* Sender);
    // 음력·절기 표시 (the table's menu): turns the line under each day's
    // number on or off, and remembers the choice.
    void Act_AlmanacLineExecute(TObject* Sender);

    // The calendar whose days the window shows: at once, in the shown
    // week too.
    void SetCalendar(HolidayCalendar calendar);
    // Reads the user's whole calendar from the configuration folder's
    // sources (LoadCalendar: holidays.tsv and the *.ics files), names what
    // cannot be read on standard error and shows its days (SetCalendar).
    // Until it is first called, the window shows the public days only;
    // from then on, the window reads the calendar again whenever it
    // becomes active and the user's file has changed.
    void ReadCalendar();

    // Sets the three counters to `selection` as the step handlers set
    // them, shows its week as Dispaly does and makes the selection's column
    // the grid's current cell; the focus stays where it is. Returns what a
    // screen reader is to speak of it: the week, after the three captions
    // when `withCaptions`. A selection of SelectionOfDate always shows.
    QString ShowSelection(const WeekSelection& selection, bool withCaptions);

    // Puts the form, before it shows, on the week that shows `date` (a
    // date of the shown years, as "--date" and "--today" give), as
    // ShowSelection does, with the date's cell current. An error is shown
    // in the application's error box.
    void OpenOnDate(const CivilDate& date);

  protected:
    // A window that becomes active checks the date again, since a machine
    // that slept past midnight wakes after the day's timer was due, and
    // reads the calendar again when the user has edited their file.
    void changeEvent(QEvent* event) override;

  private:
    // Shows the week of the counters in row 1 and returns what a screen
    // reader is to speak of it: `caption` (the stepped value's new
    // caption, if any), then the week's first and last day. When the first
    // of the month does not read as a date, WeekOf raises EConvertError
    // before any cell is written, so the row keeps what it showed.
    QString ShowWeek(const QString& caption);
    // Writes what row 1 shows and tells of each shown day beside its
    // number: today's drawn bold, each day's description (with "오늘" on
    // today's, its holidays, solar term, folk days and lunar date),
    // tooltip, colour and almanac line with its colour.
    void WriteDayDetails();
    // Reads the clock, writes the days' details again for the new today
    // and sets the timer to the day's end.
    void RefreshToday();
    // The current cell's day, or today's while the row is empty.
    CivilDate CurrentDay() const;

    std::optional<WeekDays> shownWeek_;  // the days of row 1, once it is filled
    KoreanWeekDays koreanWeek_;          // their Korean days
    HolidayCalendar holidays_;
    bool calendarRead_ = false;  // ReadCalendar has been called
    UserFileWatch userFile_;
    CivilDate today_{};
    QTimer todayTimer_;
};

// The window, once the application has created it.
extern TForm1* Form1;

}  // namespace weekcal
