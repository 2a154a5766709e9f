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
//   SelectionOfDate finds the selection whose row shows a date, and
//   ReadIsoDate reads a date written YYYY-MM-DD.
// - cli/ (standard library only): CommandLine reads the program's
//   arguments before Qt starts: weekcal's own options (--date, --today,
//   --help, --version), Qt's options passed on with their values, and the
//   refusal of anything else; the help and version texts and the exit
//   statuses.
// - widgets/ (Qt): TApplication (title, forms, error box, Qt's
//   translations), TForm (binds the handler names of a form description,
//   keeps the window on the screen), TEdit (read-only field with an integer
//   Tag), TButton (click by mouse, Space or Enter), TStringGrid (current cell
//   kept off the headings, focus frame), DisplayCheck (whether Qt's platform
//   has a display to open, checked by main.cpp before Qt starts), and
//   Accessibility (what screen readers are told beyond Qt's own, and the
//   spoken result of an action).
// - ui/: this form, its description Unit1.ui (controls, geometry, tab order,
//   initial Tag and Text values, handler names, spoken names), the icon
//   pictures and main.cpp (the command line read by cli/, the display
//   check, the application, the form and the week it opens on).
//
// How a click flows: Qt's clicked() reaches TButton::Click, which runs the
// button's OnClick through Application->HandleEvent. OnClick is the handler
// that Unit1.ui names, e.g. Btn_WeekNextClick: it steps Edt_Week's Tag with
// the week counter, writes the caption into the edit, and shows the week as
// Button1Click does. Showing the week reads the three Tags, asks WeekOf for
// the seven days and writes each day's text, and its full date as the
// cell's description for screen readers, into row 1 of StringGrid1; then
// it has a screen reader speak the new caption and the week (WeekSpanText)
// as a notification, wherever the focus is. An EConvertError from WeekOf leaves the handler
// before any cell is written or anything is spoken; HandleEvent passes it
// to the application's error box, and Qt never sees it.

#include <string>

#include "cli/CommandLine.h"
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
};

// The window, once the application has created it.
extern TForm1* Form1;

// Puts `form`, before it shows, on the week that the command line asks for
// (see StartDate; "--today" reads the application's clock): the selection
// that shows the date, set as the step handlers set it, its week row
// filled as by Dispaly, and the date's cell the grid's current cell.
// Without "--date" or "--today" the form stays as its description sets it.
// Returns the error line when today's date cannot be shown, and then leaves
// the form as it was; else an empty text.
std::string OpenOnStartDate(TForm1& form, const CommandLine& commandLine);

}  // namespace weekcal
