#pragma once

// weekcal's one window.
//
// Map of the program:
// - runtime/ (standard library only): the date value and day arithmetic, the
//   date text reader with its regional settings, integer texts, today's
//   date by the clock, and EConvertError.
// - calendar/ (standard library only): WeekOf and WeekRow turn year, month
//   and week into the seven days and their texts, and FullDateText and
//   WeekSpanText write a day and a week out in Korean; SelectionCounters
//   steps the three values with their wrap rules and writes their captions;
//   SelectionOfDate finds the selection whose row shows a date;
//   ReadIsoDate reads a date written YYYY-MM-DD, and ReadTypedSolarDate a
//   date as people type it, with its reason in Korean.
// - korean/ (standard library only): the lunar calendar from its tables
//   (Lunar), the solar terms from theirs (SolarTerms; both tables computed
//   ahead by tools/almanac/), the folk days (FolkDays), the sexagenary
//   names (Ganzhi), the public holidays by the rules of each year with the
//   irregular days as data (Holidays), the user's own days from their file
//   (UserHolidays), and KoreanWeek: a shown week's holidays, solar terms,
//   folk days, lunar dates and colours, and the texts that tell them.
// - cli/ (standard library only): CommandLine reads the program's
//   arguments before Qt starts: weekcal's own options (--date, --today,
//   --holidays, --almanac, --help, --version), Qt's options (QtOptions)
//   passed on with their values, and the refusal of anything else, with
//   Suggestions; the help and version texts (HelpText), the holiday and
//   almanac texts, the answers without a window and the exit statuses
//   (Answer), and DisplayCheck (whether Qt's platform has a display to
//   open, checked by main.cpp before Qt starts).
// - widgets/ (Qt): TApplication (title, forms, error box, Qt's
//   translations), TForm (binds the handler names of a form description,
//   keeps the window on the screen), TEdit (read-only field with an integer
//   Tag), TDateField (a date field over a wholly selected suggestion),
//   TButton (click by mouse, Space or Enter), TStringGrid (current cell kept
//   off the headings, focus frame, bold, inks kept readable, notes: a
//   smaller second line), Settings (the remembered choices, read
//   defensively), and Accessibility (what screen readers are told beyond
//   Qt's own, and the spoken result of an action).
// - ui/: this form, its description Unit1.ui (controls, geometry, tab order,
//   initial Tag and Text values, handler names, spoken names), the
//   go-to-date dialog (GoToDateDialog, GoToDate.ui), the icon pictures and
//   main.cpp (the command line read by cli/, the display check, the
//   application, the form, the user's own days and the week it opens on).
//
// How a click flows: Qt's clicked() reaches TButton::Click, which runs the
// button's OnClick through Application->HandleEvent. OnClick is the handler
// that Unit1.ui names, e.g. Btn_WeekNextClick: it steps Edt_Week's Tag with
// the week counter, writes the caption into the edit, and shows the week as
// Button1Click does. Showing the week reads the three Tags, asks WeekOf for
// the seven days and KoreanWeek for their Korean days, and writes each
// day's text, its full date (with "오늘" on today's, which is also drawn
// bold), holidays, solar term, folk days and lunar date as the cell's
// description for screen readers, the same with the term's time and the
// 간지 as its tooltip, its colour (shown while 휴일 색 표시
// is checked) and the line AlmanacLine gives it, as the cell's note (shown
// while 음력·절기 표시 is checked; red like the number when it names a
// holiday), into row 1 of StringGrid1; then the handler has a
// screen reader speak the new caption, the week (WeekSpanText) and its
// holidays, wherever the focus is (AnnounceResult). An EConvertError
// from WeekOf leaves the handler before any cell is written or anything is
// spoken; HandleEvent passes it to the application's error box, and Qt
// never sees it.
//
// The commands are actions of Unit1.ui: 이번 주 and 날짜로 이동 on the
// window (their shortcuts Ctrl+T and Ctrl+G) and on the grid (its context
// menu), 휴일 색 표시 and 음력·절기 표시 on the grid only; Qt's triggered()
// runs their OnExecute through HandleEvent in the same way. The first two
// find the selection of a date with SelectionOfDate and show it with
// ShowSelection; 날짜로 이동 asks for the date, solar or lunar, with
// TGoToDateDialog (GoToDate.ui). 휴일 색 표시 shows or hides the grid's
// inks, and 음력·절기 표시 its notes (a second, smaller line in each day
// cell, for which the row grows); each remembers its choice (Settings).
// A timer set to the next local midnight, and every activation of the
// window, read the clock again and move today's mark.

#include <QEvent>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "calendar/DateSelection.h"
#include "calendar/WeekRow.h"
#include "korean/KoreanWeek.h"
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
    // 휴일 색 표시 (the table's menu): turns the Korean calendar's colours
    // of the row and the headings on or off, and remembers the choice.
    void Act_HolidayColoursExecute(TObject* Sender);
    // 음력·절기 표시 (the table's menu): turns the line under each day's
    // number on or off, and remembers the choice.
    void Act_AlmanacLineExecute(TObject* Sender);

    // The user's own days, shown as holidays beside the public ones from
    // the next display on.
    void SetUserHolidays(std::vector<Holiday> days);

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
    // A window that becomes active checks the date again: a machine that
    // slept past midnight wakes after the day's timer was due.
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

    std::optional<WeekDays> shownWeek_;  // the days of row 1, once it is filled
    KoreanWeekDays koreanWeek_;          // their Korean days
    HolidayCalendar holidays_;
    CivilDate today_{};
    QTimer todayTimer_;
};

// The window, once the application has created it.
extern TForm1* Form1;

}  // namespace weekcal
