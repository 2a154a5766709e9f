#pragma once

#include <QAction>
#include <QPaintEvent>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "widgets/TButton.h"
#include "widgets/TNotifyEvent.h"

namespace weekcal {

// One published event handler of a form class: the name its form
// description uses for it, and the method.
template <class Form>
struct TPublishedMethod {
    std::string_view Name;
    void (Form::*Method)(TObject* Sender);
};

// A top-level window built from a form description. The description names
// event handlers as text: the form's "OnCreate", each button's "OnClick"
// and each action's "OnExecute" property; Loaded binds those names to the
// form's published methods.
class TForm : public QWidget {
    Q_OBJECT

  public:
    explicit TForm(QWidget* parent = nullptr) : QWidget(parent) {}

    TNotifyEvent OnCreate;

    // Runs OnCreate, through the application's handler guard.
    void DoCreate();

    // Where a window of outer rectangle `frame` goes so that it is fully
    // visible in `available`: its own place when it fits there; otherwise,
    // on each axis where it does not, moved just far enough to fit, or to
    // the area's left or top edge when it is larger than the area.
    static QPoint FittedPosition(const QRect& frame, const QRect& available);

  protected:
    // Completes a form whose description has just been loaded: binds its
    // event names to `methods` and moves the window to the description's
    // "Left" and "Top", kept fully on the screen. A name with no published
    // method is a broken form description and raises std::logic_error.
    template <class Form>
    void Loaded(Form* self, std::span<const TPublishedMethod<Form>> methods) {
        const auto bind = [&](const QObject& owner, const char* event) -> TNotifyEvent {
            const QVariant name = owner.property(event);
            if (!name.isValid()) return {};
            const std::string wanted = name.toString().toStdString();
            for (const TPublishedMethod<Form>& published : methods) {
                if (published.Name == wanted) {
                    return [self, method = published.Method](TObject* sender) {
                        (self->*method)(sender);
                    };
                }
            }
            throw std::logic_error("no published method " + wanted);
        };
        OnCreate = bind(*this, "OnCreate");
        for (TButton* button : findChildren<TButton*>()) button->OnClick = bind(*button, "OnClick");
        for (QAction* action : findChildren<QAction*>()) {
            if (TNotifyEvent handler = bind(*action, "OnExecute")) BindAction(action, handler);
        }
        PutLatinFaceFirst();
        PlaceAtStoredPosition();
    }

    // After the first paint, once the window has its frame, moves it again
    // as far as needed for the frame to be fully on the screen too.
    void paintEvent(QPaintEvent* event) override;

  private:
    // Runs `handler` whenever `action` is triggered (by its shortcut or a
    // menu), through the application's handler guard, so no exception
    // reaches Qt.
    void BindAction(QAction* action, TNotifyEvent handler);

    // The description's font family ("Sans Serif") is matched for the
    // user's language: under a Korean locale every letter and digit would
    // come from the Korean font. Latin letters and digits come from one
    // Latin face under every locale instead, where it is installed; the
    // characters it lacks, Hangul among them, still come from the
    // description's family or the system's fallback.
    void PutLatinFaceFirst();
    void PlaceAtStoredPosition();
    // Moves the window, whose outer top-left corner is to be `position`, as
    // FittedPosition says for the screen under that corner.
    void KeepOnScreen(const QPoint& position);

    bool painted_ = false;
};

}  // namespace weekcal
