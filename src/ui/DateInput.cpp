// The date asked for by 날짜로 이동 and 내 날 추가: solar or lunar, typed or
// chosen from a calendar.

#include "ui/DateInput.h"

#include <QApplication>
#include <QSignalBlocker>

#include "calendar/DateSelection.h"
#include "calendar/IsoDate.h"
#include "korean/Lunar.h"
#include "widgets/Accessibility.h"

namespace weekcal {

namespace {

QDate ToQDate(const CivilDate& date) {
    return {static_cast<int>(date.Year), static_cast<int>(date.Month), static_cast<int>(date.Day)};
}

CivilDate FromQDate(QDate date) {
    return {date.year(), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())};
}

}  // namespace

TDateInput::TDateInput(QWidget* parent) : QWidget(parent), calendar_(this) {
    setupUi(this);
    calendar_.setObjectName(QStringLiteral("Cal_Date"));
    calendar_.setWindowFlags(Qt::Popup);
    calendar_.setLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
    calendar_.setFirstDayOfWeek(Qt::Sunday);
    calendar_.setMinimumDate(ToQDate({kFirstShownYear, 1, 1}));
    calendar_.setMaximumDate(ToQDate({kLastShownYear, 12, 31}));
    connect(&calendar_, &QCalendarWidget::activated, this, &TDateInput::TakeCalendarDate);
    connect(&calendar_, &QCalendarWidget::clicked, this, &TDateInput::TakeCalendarDate);
    connect(Btn_Calendar, &QToolButton::clicked, this, &TDateInput::ShowCalendar);
    connect(Edt_Date, &TDateField::CalendarRequested, this, &TDateInput::ShowCalendar);
    connect(Edt_Date, &QLineEdit::textChanged, this, &TDateInput::ReadField);
    connect(Edt_Date, &QLineEdit::returnPressed, this, &TDateInput::SayWhyNoDate);
    connect(Opt_Lunar, &QRadioButton::toggled, this, &TDateInput::CalendarChanged);
    connect(Chk_Leap, &QCheckBox::toggled, this, &TDateInput::ReadField);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        if (old == Edt_Date) DescribeField();
    });
    // Room for the longest reason, so that the dialog keeps its size.
    Lbl_Reason->setMinimumHeight(2 * Lbl_Reason->fontMetrics().lineSpacing());
    Lbl_Reason->setMinimumWidth(Lbl_Reason->fontMetrics().averageCharWidth() * 40);
}

void TDateInput::Start(const CivilDate& start) {
    start_ = start;
    Edt_Date->Suggest(QString::fromStdString(IsoDateText(start)));
}

CivilDate TDateInput::Date() const {
    return reading_.Date.value_or(start_);
}

void TDateInput::ReadField() {
    const std::string text = Edt_Date->text().toStdString();
    reading_ = Opt_Lunar->isChecked() ? ReadTypedLunarDate(text, Chk_Leap->isChecked())
                                      : ReadTypedSolarDate(text);
    Lbl_Reason->setText(Reason());
    if (!Edt_Date->hasFocus()) DescribeField();
    emit ReadingChanged();
}

void TDateInput::DescribeField() {
    Edt_Date->setAccessibleDescription(Reason());
}

void TDateInput::CalendarChanged() {
    Chk_Leap->setEnabled(Opt_Lunar->isChecked());
    if (reading_.Date) {
        WriteDate(*reading_.Date);
    } else {
        ReadField();
    }
}

void TDateInput::WriteDate(const CivilDate& date) {
    if (Opt_Lunar->isChecked()) {
        if (const std::optional<TypedLunarText> lunar = LunarTextOf(date)) {
            const QSignalBlocker quiet(Chk_Leap);
            Chk_Leap->setChecked(lunar->Leap);
            Edt_Date->Suggest(QString::fromStdString(lunar->Text));
        }
    } else {
        const QSignalBlocker quiet(Chk_Leap);
        Chk_Leap->setChecked(false);
        Edt_Date->Suggest(QString::fromStdString(IsoDateText(date)));
    }
    ReadField();
}

void TDateInput::ShowCalendar() {
    calendar_.setSelectedDate(ToQDate(Date()));
    calendar_.adjustSize();
    calendar_.move(Edt_Date->mapToGlobal(QPoint(0, Edt_Date->height())));
    calendar_.show();
    calendar_.setFocus(Qt::PopupFocusReason);
}

void TDateInput::TakeCalendarDate(QDate date) {
    calendar_.close();
    {
        const QSignalBlocker quiet(Opt_Lunar);
        Opt_Solar->setChecked(true);
        Chk_Leap->setEnabled(false);
    }
    WriteDate(FromQDate(date));
    Edt_Date->setFocus(Qt::PopupFocusReason);
}

void TDateInput::SayWhyNoDate() {
    if (!reading_.Date) AnnounceResult(Reason());
}

}  // namespace weekcal
