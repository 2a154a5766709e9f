// weekcal's one window: its handlers, each a few lines that call the core.

#include "ui/Unit1.h"

#include <QDesktopServices>
#include <QUrl>
#include <array>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <utility>

#include "calendar/IsoDate.h"
#include "calendar/SelectionCounters.h"
#include "ical/CalendarLoader.h"
#include "runtime/Exceptions.h"
#include "runtime/Text.h"
#include "ui/AddDayDialog.h"
#include "ui/GoToDateDialog.h"
#include "widgets/Accessibility.h"
#include "widgets/Settings.h"
#include "widgets/TApplication.h"

namespace weekcal {

TForm1* Form1 = nullptr;

namespace {

constexpr auto kPublishedMethods = std::to_array<TPublishedMethod<TForm1>>({
    {"Btn_YearPreClick", &TForm1::Btn_YearPreClick},
    {"Btn_YearNextClick", &TForm1::Btn_YearNextClick},
    {"Btn_MonthPreClick", &TForm1::Btn_MonthPreClick},
    {"Btn_MonthNextClick", &TForm1::Btn_MonthNextClick},
    {"Btn_WeekPreClick", &TForm1::Btn_WeekPreClick},
    {"Btn_WeekNextClick", &TForm1::Btn_WeekNextClick},
    {"FormCreate", &TForm1::FormCreate},
    {"Button1Click", &TForm1::Button1Click},
    {"Act_ThisWeekExecute", &TForm1::Act_ThisWeekExecute},
    {"Act_GoToDateExecute", &TForm1::Act_GoToDateExecute},
    {"Act_AddDayExecute", &TForm1::Act_AddDayExecute},
    {"Act_OpenUserFileExecute", &TForm1::Act_OpenUserFileExecute},
    {"Act_HolidayColoursExecute", &TForm1::Act_HolidayColoursExecute},
    {"Act_AlmanacLineExecute", &TForm1::Act_AlmanacLineExecute},
});

// The grid's columns of days, 1 to kDayColumns, one for each day of the
// shown week and each day name.
constexpr int kDayColumns = int(std::tuple_size_v<WeekDays>);
static_assert(kDayNames.size() == std::tuple_size_v<WeekDays>);

// The inks of a Korean calendar: Sundays and holidays red, Saturdays blue.
// The grid draws them darker or lighter where a background needs it.
const QColor kRedInk(0xd3, 0x2f, 0x2f);
const QColor kBlueInk(0x15, 0x65, 0xc0);

QColor InkColour(DayInk ink) {
    switch (ink) {
        case DayInk::Red:
            return kRedInk;
        case DayInk::Blue:
            return kBlueInk;
        case DayInk::Plain:
            break;
    }
    return {};
}

// Puts `value` into the edit's Tag and writes its caption into the edit,
// where it differs: an edit given its own text again would drop its
// selection, and a screen reader would say so.
void SetCounter(TEdit& edit, const SelectionCounter& counter, std::int32_t value) {
    edit.SetTag(value);
    const QString caption = QString::fromStdString(Caption(counter, edit.Tag()));
    if (edit.text() != caption) edit.setText(caption);
}

// Steps the value in the edit's Tag and writes its caption into the edit.
void StepCounter(TEdit& edit, const SelectionCounter& counter, Step step) {
    SetCounter(edit, counter, Stepped(counter, edit.Tag(), step));
}

}  // namespace

void TForm1::OpenOnDate(const CivilDate& date) {
    Application->HandleEvent([&] { ShowSelection(SelectionOfDate(date), false); });
}

TForm1::TForm1(QWidget* parent) : TForm(parent), todayTimer_(this) {
    setupUi(this);
    Loaded<TForm1>(this, kPublishedMethods);
    todayTimer_.setObjectName(QStringLiteral("TodayTimer"));
    todayTimer_.setSingleShot(true);
    // A coarse timer may be late by a twentieth of its interval: over
    // hours, that is minutes after midnight.
    todayTimer_.setTimerType(Qt::PreciseTimer);
    connect(&todayTimer_, &QTimer::timeout, this, &TForm1::RefreshToday);
    const MenuChoices choices = ReadMenuChoices();
    Act_HolidayColours->setChecked(choices.HolidayColours);
    StringGrid1->SetInksShown(choices.HolidayColours);
    Act_AlmanacLine->setChecked(choices.AlmanacLine);
    StringGrid1->SetNotesShown(choices.AlmanacLine);
    RefreshToday();
}

void TForm1::Btn_YearPreClick(TObject*) {
    StepCounter(*Edt_Year, kYearCounter, Step::Pre);
    AnnounceResult(ShowWeek(Edt_Year->text().trimmed()));
}

void TForm1::Btn_YearNextClick(TObject*) {
    StepCounter(*Edt_Year, kYearCounter, Step::Next);
    AnnounceResult(ShowWeek(Edt_Year->text().trimmed()));
}

void TForm1::Btn_MonthPreClick(TObject*) {
    StepCounter(*Edt_Month, kMonthCounter, Step::Pre);
    AnnounceResult(ShowWeek(Edt_Month->text().trimmed()));
}

void TForm1::Btn_MonthNextClick(TObject*) {
    StepCounter(*Edt_Month, kMonthCounter, Step::Next);
    AnnounceResult(ShowWeek(Edt_Month->text().trimmed()));
}

void TForm1::Btn_WeekPreClick(TObject*) {
    StepCounter(*Edt_Week, kWeekCounter, Step::Pre);
    AnnounceResult(ShowWeek(Edt_Week->text().trimmed()));
}

void TForm1::Btn_WeekNextClick(TObject*) {
    StepCounter(*Edt_Week, kWeekCounter, Step::Next);
    AnnounceResult(ShowWeek(Edt_Week->text().trimmed()));
}

// Writes the headings: "요일" over the day names Sunday to Saturday, and
// "날짜" before the week row. The week row stays empty until the first click.
void TForm1::FormCreate(TObject*) {
    StringGrid1->SetCell(0, 0, QStringLiteral("요일"));
    for (int col = 1; col <= kDayColumns; ++col) {
        const std::string_view name = kDayNames[std::size_t(col - 1)];
        StringGrid1->SetCell(col, 0, QString::fromUtf8(name.data(), qsizetype(name.size())));
    }
    StringGrid1->SetCell(0, 1, QStringLiteral("날짜"));
    StringGrid1->SetCellInk(1, 0, kRedInk);             // Sunday
    StringGrid1->SetCellInk(kDayColumns, 0, kBlueInk);  // Saturday
}

void TForm1::Button1Click(TObject*) {
    AnnounceResult(ShowWeek(QString()));
}

void TForm1::Act_ThisWeekExecute(TObject*) {
    RefreshToday();
    if (std::string error = TodayError(today_); !error.empty()) {
        error.front() = static_cast<char>(error.front() - 'a' + 'A');  // "Cannot show ..."
        throw EConvertError(error);
    }
    AnnounceResult(ShowSelection(SelectionOfDate(today_), true));
}

CivilDate TForm1::CurrentDay() const {
    const int column = StringGrid1->currentColumn();
    const bool onADay = shownWeek_ && column >= 1 && column <= kDayColumns;
    return onADay ? CivilFromDayNumber((*shownWeek_)[std::size_t(column - 1)]) : today_;
}

void TForm1::Act_GoToDateExecute(TObject*) {
    TGoToDateDialog dialog(this, NearestShownDate(CurrentDay()));
    if (dialog.exec() != QDialog::Accepted) return;
    // The window is active again only once the window manager says so;
    // a screen reader hears the result there.
    AnnounceResultInWindow(this, ShowSelection(SelectionOfDate(dialog.Date()), true));
}

void TForm1::Act_AddDayExecute(TObject*) {
    TAddDayDialog dialog(this, NearestShownDate(CurrentDay()), UserHolidaysPath());
    if (dialog.exec() != QDialog::Accepted) return;
    ReadCalendar();
    AnnounceResultInWindow(this, QStringLiteral("내 날을 더했습니다: ") + dialog.AddedName());
}

void TForm1::Act_OpenUserFileExecute(TObject*) {
    const std::string path = UserHolidaysPath();
    if (path.empty()) throw std::runtime_error("Cannot open holidays.tsv: no configuration folder");
    const FileWriteResult made = CreateUserFile(path);
    if (made.Result == FileWriteResult::Outcome::Failed) {
        throw std::runtime_error("Cannot write " + Escaped(made.File) + ": " + made.Reason);
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)))) {
        throw std::runtime_error("Cannot open " + Escaped(path) + ": no program to open it");
    }
}

void TForm1::Act_HolidayColoursExecute(TObject*) {
    StringGrid1->SetInksShown(Act_HolidayColours->isChecked());
    WriteHolidayColours(Act_HolidayColours->isChecked());
}

void TForm1::Act_AlmanacLineExecute(TObject*) {
    StringGrid1->SetNotesShown(Act_AlmanacLine->isChecked());
    WriteAlmanacLine(Act_AlmanacLine->isChecked());
}

void TForm1::SetCalendar(HolidayCalendar calendar) {
    holidays_ = std::move(calendar);
    if (!shownWeek_) return;
    koreanWeek_ = KoreanWeek(*shownWeek_, holidays_);
    WriteDayDetails();
}

QString TForm1::ShowSelection(const WeekSelection& selection, bool withCaptions) {
    // An edit that has the focus loses its selection with its new text; a
    // screen reader is not to hear of it.
    WithoutSelectionEvents([&] {
        SetCounter(*Edt_Year, kYearCounter, selection.Year);
        SetCounter(*Edt_Month, kMonthCounter, selection.Month);
        SetCounter(*Edt_Week, kWeekCounter, selection.Week);
    });
    const QString captions = Edt_Year->text().trimmed() + QLatin1Char(' ') +
                             Edt_Month->text().trimmed() + QLatin1Char(' ') +
                             Edt_Week->text().trimmed();
    const QString spoken = ShowWeek(withCaptions ? captions : QString());
    StringGrid1->setCurrentCell(1, selection.Column);
    return spoken;
}

void TForm1::changeEvent(QEvent* event) {
    TForm::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    RefreshToday();
    if (calendarRead_ && userFile_.Changed(UserHolidaysPath())) ReadCalendar();
}

void TForm1::ReadCalendar() {
    const CalendarSources sources = ConfiguredSources(std::time(nullptr));
    // The watch looks first: a change made while the sources are read is
    // found at the next activation.
    userFile_.Changed(sources.UserFile);
    CalendarReading reading = LoadCalendar(sources);
    for (const std::string& error : reading.Errors) std::fputs(error.c_str(), stderr);
    calendarRead_ = true;
    SetCalendar(std::move(reading.Calendar));
}

QString TForm1::ShowWeek(const QString& caption) {
    const WeekDays days = WeekOf(Edt_Year->Tag(), Edt_Month->Tag(), Edt_Week->Tag(),
                                 Application->FormatSettings(), Application->ClockYear());
    shownWeek_ = days;
    koreanWeek_ = KoreanWeek(days, holidays_);
    for (int col = 1; col <= kDayColumns; ++col) {
        StringGrid1->SetCell(col, 1, QString::fromStdString(DayText(days[std::size_t(col - 1)])));
    }
    WriteDayDetails();
    QString spoken = QString::fromStdString(WeekSpanText(days));
    if (!caption.isEmpty()) spoken = caption + QStringLiteral(", ") + spoken;
    const std::string holidays = WeekHolidaysText(days, koreanWeek_);
    if (!holidays.empty()) spoken += QStringLiteral(", ") + QString::fromStdString(holidays);
    return spoken;
}

void TForm1::WriteDayDetails() {
    if (!shownWeek_) return;
    const DayNumber today = DayNumberFromCivil(today_.Year, today_.Month, today_.Day);
    for (int col = 1; col <= kDayColumns; ++col) {
        const DayNumber day = (*shownWeek_)[std::size_t(col - 1)];
        const KoreanDay& korean = koreanWeek_[std::size_t(col - 1)];
        StringGrid1->SetCellBold(col, 1, day == today);
        StringGrid1->SetCellDescription(
            col, 1, QString::fromStdString(KoreanDayDescription(day, today, korean)));
        StringGrid1->SetCellToolTip(col, 1, QString::fromStdString(KoreanDayToolTip(day, korean)));
        StringGrid1->SetCellInk(col, 1, InkColour(korean.Ink));
        // The line names a holiday when the day has one, and is then red
        // like the number; an anniversary alone is no day off.
        StringGrid1->SetCellNote(col, 1, QString::fromStdString(AlmanacLine(korean)));
        StringGrid1->SetCellNoteInk(col, 1, HasDayOff(korean) ? kRedInk : QColor());
    }
}

void TForm1::RefreshToday() {
    const LocalClockReading clock = Application->LocalClock();
    today_ = clock.Today;
    WriteDayDetails();
    todayTimer_.start(static_cast<int>(clock.MillisecondsToMidnight));
}

}  // namespace weekcal
