#pragma once

#include <QObject>
#include <functional>

namespace weekcal {

// The object that raised an event: a control, or none when a handler is
// called directly.
using TObject = QObject;

// An event slot of a control or form: the handler it runs, if any.
using TNotifyEvent = std::function<void(TObject* Sender)>;

}  // namespace weekcal
