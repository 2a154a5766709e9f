// A window built from a form description, its handler names bound.

#include "widgets/TForm.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "widgets/TApplication.h"

namespace weekcal {

void TForm::DoCreate() {
    if (OnCreate) Application->HandleEvent([this] { OnCreate(this); });
}

void TForm::BindAction(QAction* action, TNotifyEvent handler) {
    connect(action, &QAction::triggered, this, [action, handler = std::move(handler)] {
        Application->HandleEvent([&] { handler(action); });
    });
}

void TForm::PutLatinFaceFirst() {
    QFont latinFirst = font();
    latinFirst.setFamilies({QStringLiteral("DejaVu Sans"), font().family()});
    setFont(latinFirst);
}

namespace {

// The start of a span of `length` at `start` moved to fit within the span
// of `room` at `first`; the first's start when it is longer than that.
int FittedStart(int start, int length, int first, int room) {
    if (length >= room) return first;
    return std::clamp(start, first, first + room - length);
}

}  // namespace

QPoint TForm::FittedPosition(const QRect& frame, const QRect& available) {
    return {FittedStart(frame.x(), frame.width(), available.x(), available.width()),
            FittedStart(frame.y(), frame.height(), available.y(), available.height())};
}

// The stored position is the outer top-left corner, in the screen's
// logical pixels. On a dense or small screen the window could reach past
// the screen's edge there, so it goes to the nearest place where it is
// fully visible on the screen under that corner (or the primary screen
// when no screen is there). The frame's size is known only once the window
// is on the screen, so the first paint checks again.
void TForm::PlaceAtStoredPosition() {
    const QVariant left = property("Left");
    const QVariant top = property("Top");
    if (left.isValid() && top.isValid()) KeepOnScreen(QPoint(left.toInt(), top.toInt()));
}

void TForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (std::exchange(painted_, true) || !isWindow()) return;
    // Once the window is on the screen, the window manager has given it its
    // frame; the check runs after this paint, not inside it.
    QMetaObject::invokeMethod(
        this, [this] { KeepOnScreen(frameGeometry().topLeft()); }, Qt::QueuedConnection);
}

void TForm::KeepOnScreen(const QPoint& position) {
    const QScreen* screen = QGuiApplication::screenAt(position);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return move(position);
    const QRect frame(position, frameGeometry().size());
    const QPoint fitted = FittedPosition(frame, screen->availableGeometry());
    if (fitted != frameGeometry().topLeft()) move(fitted);
}

}  // namespace weekcal
