#pragma once

// Drives what a command opens and waits in: a modal dialog or a menu.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <type_traits>

#include "HangGuard.h"

// Runs `act` on the modal dialog or the menu that `open` opens, once it
// shows and is active; `open` returns when it has closed. Without a window
// manager nothing activates a dialog that shows, so the test does, as a
// window manager would.
template <class Shown>
void WhileShown(const std::function<void()>& open, const std::function<void(Shown*)>& act) {
    bool acted = false;
    bool activated = false;
    const auto tryAct = [&](auto& self) -> void {
        Shown* shown = nullptr;
        if constexpr (std::is_same_v<Shown, QMenu>) {
            shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        } else {
            shown = qobject_cast<Shown*>(QApplication::activeModalWidget());
        }
        if (shown && shown->isVisible() && !shown->isActiveWindow() && !activated) {
            activated = true;
            shown->activateWindow();
        }
        if (!shown || !shown->isVisible() || !shown->isActiveWindow()) {
            QTimer::singleShot(0, [&self] { self(self); });
            return;
        }
        acted = true;
        act(shown);
        // A failed check leaves it open: close it, so that `open` returns.
        if (shown->isVisible()) shown->close();
    };
    QTimer::singleShot(0, [&] { tryAct(tryAct); });
    open();
    QVERIFY(acted);
}

// Opens 날짜로 이동 by Ctrl+G in `opener` and runs `act` on the dialog and
// its date field once the field has the focus.
inline void InGoToDate(QWidget* opener, const std::function<void(QDialog*, QLineEdit*)>& act) {
    WhileShown<QDialog>(
        [opener] { QTest::keyClick(opener, Qt::Key_G, Qt::ControlModifier); },
        [&](QDialog* dialog) {
            auto* field = dialog->findChild<QLineEdit*>("Edt_Date");
            QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; },
                                    kHangGuardMs));
            act(dialog, field);
        });
}
