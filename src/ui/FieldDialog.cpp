// A modal dialog whose first field takes the focus once it is active.

#include "ui/FieldDialog.h"

#include <QLineEdit>

#include "widgets/Accessibility.h"

namespace weekcal {

TFieldDialog::TFieldDialog(QWidget* parent) : QDialog(parent) {
    // Until the dialog is active, the dialog itself holds the focus, so
    // that a screen reader hears the field take it afterwards: Orca 48,
    // which handles the key that opened the dialog only once the dialog is
    // active, would otherwise find the field already focused then and keep
    // quiet about it.
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
}

void TFieldDialog::done(int result) {
    WithoutSelectionEvents([&] {
        if (auto* field = qobject_cast<QLineEdit*>(focusWidget())) field->clearFocus();
        QDialog::done(result);
    });
}

void TFieldDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || fieldFocused_ ||
        !firstField_) {
        return;
    }
    fieldFocused_ = true;
    QMetaObject::invokeMethod(
        this, [this] { firstField_->setFocus(Qt::ActiveWindowFocusReason); }, Qt::QueuedConnection);
}

}  // namespace weekcal
