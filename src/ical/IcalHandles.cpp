// libical's components as owned handles, and its error as text.

#include "ical/IcalHandles.h"

namespace weekcal {

std::string TakeIcalError() {
    const icalerrorenum error = icalerrno;
    if (error == ICAL_NO_ERROR) return {};
    icalerror_clear_errno();
    return icalerror_strerror(error);
}

}  // namespace weekcal
