#include "ui/Unit1.h"

#include <array>

#include "calendar/DateSelection.h"
#include "calendar/SelectionCounters.h"
#include "calendar/WeekRow.h"
#include "widgets/Accessibility.h"
#include "widgets/TApplication.h"

namespace weekcal {

TForm1* Form1 = nullptr;

namespace {

constexpr std::array<TPublishedMethod<TForm1>, 8> kPublishedMethods{{
    {"Btn_YearPreClick", &TForm1::Btn_YearPreClick},
    {"Btn_YearNextClick", &TForm1::Btn_YearNextClick},
    {"Btn_MonthPreClick", &TForm1::Btn_MonthPreClick},
    {"Btn_MonthNextClick", &TForm1::Btn_MonthNextClick},
    {"Btn_WeekPreClick", &TForm1::Btn_WeekPreClick},
    {"Btn_WeekNextClick", &TForm1::Btn_WeekNextClick},
    {"FormCreate", &TForm1::FormCreate},
    {"Button1Click", &TForm1::Button1Click},
}};

// Puts `value` into the edit's Tag and writes its caption into the edit.
void SetCounter(TEdit& edit, const SelectionCounter& counter, std::int32_t value) {
    edit.SetTag(value);
    edit.setText(QString::fromStdString(Caption(counter, edit.Tag())));
}

// Steps the value in the edit's Tag and writes its caption into the edit.
void StepCounter(TEdit& edit, const SelectionCounter& counter, Step step) {
    SetCounter(edit, counter, Stepped(counter, edit.Tag(), step));
}

// Shows the week of the form's selection in row 1: each cell shows the
// day of the month and carries the full date as its description for screen
// readers. Then a screen reader speaks `caption` (the stepped value's new
// caption, if any) and the week's first and last day. When the first of the
// month does not read as a date, WeekOf raises EConvertError before any
// cell is written, so the row keeps what it showed and the error box is
// what is spoken.
void ShowWeek(TForm1& form, const QString& caption) {
    const WeekDays days = WeekOf(form.Edt_Year->Tag(), form.Edt_Month->Tag(), form.Edt_Week->Tag(),
                                 Application->FormatSettings(), Application->ClockYear());
    for (int col = 1; col <= 7; ++col) {
        const DayNumber day = days[std::size_t(col - 1)];
        form.StringGrid1->SetCell(col, 1, QString::fromStdString(DayText(day)));
        form.StringGrid1->SetCellDescription(col, 1, QString::fromStdString(FullDateText(day)));
    }
    const QString week = QString::fromStdString(WeekSpanText(days));
    AnnounceResult(caption.isEmpty() ? week : caption + QStringLiteral(", ") + week);
}

// Sets the three counters to `selection`, shows its week as Dispaly does
// and makes the selection's column the grid's current cell. Runs as an
// event handler does, so an error would end in the error box; a selection
// of SelectionOfDate always shows.
void ShowSelection(TForm1& form, const WeekSelection& selection) {
    Application->HandleEvent([&] {
        SetCounter(*form.Edt_Year, kYearCounter, selection.Year);
        SetCounter(*form.Edt_Month, kMonthCounter, selection.Month);
        SetCounter(*form.Edt_Week, kWeekCounter, selection.Week);
        ShowWeek(form, QString());
        form.StringGrid1->setCurrentCell(1, selection.Column);
    });
}

}  // namespace

std::string OpenOnStartDate(TForm1& form, const CommandLine& commandLine) {
    const IsoDateReading start = StartDate(commandLine, Application->Today());
    if (start.Date) ShowSelection(form, SelectionOfDate(*start.Date));
    return start.Error;
}

TForm1::TForm1(QWidget* parent) : TForm(parent) {
    setupUi(this);
    Loaded<TForm1>(this, kPublishedMethods);
}

void TForm1::Btn_YearPreClick(TObject*) {
    StepCounter(*Edt_Year, kYearCounter, Step::Pre);
    ShowWeek(*this, Edt_Year->text().trimmed());
}

void TForm1::Btn_YearNextClick(TObject*) {
    StepCounter(*Edt_Year, kYearCounter, Step::Next);
    ShowWeek(*this, Edt_Year->text().trimmed());
}

void TForm1::Btn_MonthPreClick(TObject*) {
    StepCounter(*Edt_Month, kMonthCounter, Step::Pre);
    ShowWeek(*this, Edt_Month->text().trimmed());
}

void TForm1::Btn_MonthNextClick(TObject*) {
    StepCounter(*Edt_Month, kMonthCounter, Step::Next);
    ShowWeek(*this, Edt_Month->text().trimmed());
}

void TForm1::Btn_WeekPreClick(TObject*) {
    StepCounter(*Edt_Week, kWeekCounter, Step::Pre);
    ShowWeek(*this, Edt_Week->text().trimmed());
}

void TForm1::Btn_WeekNextClick(TObject*) {
    StepCounter(*Edt_Week, kWeekCounter, Step::Next);
    ShowWeek(*this, Edt_Week->text().trimmed());
}

// Writes the headings: "요일" over the day names Sunday to Saturday, and
// "날짜" before the week row. The week row stays empty until the first click.
void TForm1::FormCreate(TObject*) {
    StringGrid1->SetCell(0, 0, QStringLiteral("요일"));
    for (int col = 1; col <= 7; ++col) {
        const std::string_view name = kDayNames[std::size_t(col - 1)];
        StringGrid1->SetCell(col, 0, QString::fromUtf8(name.data(), qsizetype(name.size())));
    }
    StringGrid1->SetCell(0, 1, QStringLiteral("날짜"));
}

void TForm1::Button1Click(TObject*) {
    ShowWeek(*this, QString());
}

}  // namespace weekcal
