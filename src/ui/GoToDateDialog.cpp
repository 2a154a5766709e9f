#include "ui/GoToDateDialog.h"

#include <QPushButton>

#include "widgets/Accessibility.h"

namespace weekcal {

TGoToDateDialog::TGoToDateDialog(QWidget* parent, const CivilDate& start) : QDialog(parent) {
    setupUi(this);
    // The window's own texts are Korean under every locale, and so are the
    // dialog's; the buttons keep their standard roles (Enter, Escape).
    Box_Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("확인"));
    Box_Buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("취소"));
    connect(Box_Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Box_Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Edt_Date->setDate(QDate(static_cast<int>(start.Year), static_cast<int>(start.Month),
                            static_cast<int>(start.Day)));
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
    const QDate date = Edt_Date->date();
    return {date.year(), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())};
}

}  // namespace weekcal
