#pragma once

#include <QPushButton>

#include "widgets/TNotifyEvent.h"

namespace weekcal {

// A push button whose click runs its OnClick handler. A click comes by
// mouse, or by Space, Enter or Return while the button has the focus.
class TButton : public QPushButton {
    Q_OBJECT

  public:
    explicit TButton(QWidget* parent = nullptr);

    TNotifyEvent OnClick;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Where Qt hands a click to the program: runs OnClick through the
    // application's handler guard, so no exception reaches Qt.
    void Click();
};

}  // namespace weekcal
