#pragma once

// libical's components and values as owned handles, and its error as text:
// what reading and writing iCalendar files share.

#include <memory>
#include <string>

#include <libical/ical.h>

namespace weekcal {

struct IcalComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

// A component this program owns: a parsed file, or one being written.
// A component added to another is owned by that one: release() it first.
using IcalComponentPtr = std::unique_ptr<icalcomponent, IcalComponentFree>;

// libical's last error (icalerrno) as its own short English text, and
// clears it; empty when there is none.
std::string TakeIcalError();

}  // namespace weekcal
