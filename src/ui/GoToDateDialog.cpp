// 날짜로 이동: the dialog that asks for a solar or lunar date.

#include "ui/GoToDateDialog.h"

#include <QApplication>
#include <QPushButton>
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

TGoToDateDialog::TGoToDateDialog(QWidget* parent, const CivilDate& start)
    : QDialog(parent), start_(start), calendar_(this) {
    setupUi(this);
    // The window's own texts are Korean under every locale, and so are the
    // dialog's; the buttons keep their standard roles (Enter, Escape).
    Box_Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("확인"));
    Box_Buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("취소"));
    connect(Box_Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Box_Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    calendar_.setObjectName(QStringLiteral("Cal_Date"));
    calendar_.setWindowFlags(Qt::Popup);
    calendar_.setLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
    calendar_.setFirstDayOfWeek(Qt::Sunday);
    calendar_.setMinimumDate(ToQDate({kFirstShownYear, 1, 1}));
    calendar_.setMaximumDate(ToQDate({kLastShownYear, 12, 31}));
    connect(&calendar_, &QCalendarWidget::activated, this, &TGoToDateDialog::TakeCalendarDate);
    connect(&calendar_, &QCalendarWidget::clicked, this, &TGoToDateDialog::TakeCalendarDate);
    connect(Btn_Calendar, &QToolButton::clicked, this, &TGoToDateDialog::ShowCalendar);
    connect(Edt_Date, &TDateField::CalendarRequested, this, &TGoToDateDialog::ShowCalendar);
    connect(Edt_Date, &QLineEdit::textChanged, this, &TGoToDateDialog::ReadField);
    connect(Edt_Date, &QLineEdit::returnPressed, this, &TGoToDateDialog::SayWhyNoDate);
    connect(Opt_Lunar, &QRadioButton::toggled, this, &TGoToDateDialog::CalendarChanged);
    connect(Chk_Leap, &QCheckBox::toggled, this, &TGoToDateDialog::ReadField);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        if (old == Edt_Date) DescribeField();
    });

    Edt_Date->Suggest(QString::fromStdString(IsoDateText(start)));
    // Room for the longest reason, so that the dialog keeps its size.
    Lbl_Reason->setMinimumHeight(2 * Lbl_Reason->fontMetrics().lineSpacing());
    Lbl_Reason->setMinimumWidth(Lbl_Reason->fontMetrics().averageCharWidth() * 40);
    setFixedSize(sizeHint());
    // Until the dialog is active, the dialog itself holds the focus, so
    // that a screen reader hears the field take it afterwards: Orca 48,
    // which handles the key that opened the dialog only once the dialog is
    // active, would otherwise find the field already focused then and keep
    // quiet about it.
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
}

void TGoToDateDialog::done(int result) {
    WithoutSelectionEvents([&] {
        Edt_Date->clearFocus();
        QDialog::done(result);
    });
}

void TGoToDateDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || fieldFocused_) return;
    fieldFocused_ = true;
    QMetaObject::invokeMethod(
        this, [this] { Edt_Date->setFocus(Qt::ActiveWindowFocusReason); }, Qt::QueuedConnection);
}

CivilDate TGoToDateDialog::Date() const {
    return reading_.Date.value_or(start_);
}

void TGoToDateDialog::ReadField() {
    const std::string text = Edt_Date->text().toStdString();
    reading_ = Opt_Lunar->isChecked() ? ReadTypedLunarDate(text, Chk_Leap->isChecked())
                                      : ReadTypedSolarDate(text);
    const QString reason = QString::fromStdString(reading_.Reason);
    Box_Buttons->button(QDialogButtonBox::Ok)->setEnabled(reading_.Date.has_value());
    Lbl_Reason->setText(reason);
    if (!Edt_Date->hasFocus()) DescribeField();
}

void TGoToDateDialog::DescribeField() {
    Edt_Date->setAccessibleDescription(QString::fromStdString(reading_.Reason));
}

void TGoToDateDialog::CalendarChanged() {
    Chk_Leap->setEnabled(Opt_Lunar->isChecked());
    if (reading_.Date) {
        WriteDate(*reading_.Date);
    } else {
        ReadField();
    }
}

void TGoToDateDialog::WriteDate(const CivilDate& date) {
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

void TGoToDateDialog::ShowCalendar() {
    calendar_.setSelectedDate(ToQDate(reading_.Date.value_or(start_)));
    calendar_.adjustSize();
    calendar_.move(Edt_Date->mapToGlobal(QPoint(0, Edt_Date->height())));
    calendar_.show();
    calendar_.setFocus(Qt::PopupFocusReason);
}

void TGoToDateDialog::TakeCalendarDate(QDate date) {
    calendar_.close();
    {
        const QSignalBlocker quiet(Opt_Lunar);
        Opt_Solar->setChecked(true);
        Chk_Leap->setEnabled(false);
    }
    WriteDate(FromQDate(date));
    Edt_Date->setFocus(Qt::PopupFocusReason);
}

void TGoToDateDialog::SayWhyNoDate() {
    if (!reading_.Date) AnnounceResult(QString::fromStdString(reading_.Reason));
}

}  // namespace weekcal
