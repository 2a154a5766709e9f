// A push button whose click, by mouse or key, runs its OnClick handler.

#include "widgets/TButton.h"

#include <QKeyEvent>

#include "widgets/TApplication.h"

namespace weekcal {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, &TButton::Click);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    // Qt's push buttons take Enter only as dialog default buttons; here Enter
    // clicks the focused button, as Space does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::Click() {
    if (OnClick) Application->HandleEvent([this] { OnClick(this); });
}

}  // namespace weekcal
