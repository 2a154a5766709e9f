#pragma once

// The events whose Korean civil day rests on the value of Delta T: those
// nearer to midnight than its uncertainty plus the ephemeris' error.

#include <string>

#include "AlmanacTables.h"

namespace weekcal::almanac {

// The uncertainty of Delta T in seconds in a decimal year: 1 s while it is
// observed (to 2025), then 5 s after 20 years, growing with the square of
// the time (the error the Espenak-Meeus model itself showed 19 years after
// it was made).
double DeltaTUncertainty(double year);

// A Markdown table of every new moon, principal term and 입추 within its
// uncertainty of a Korean midnight, in time order.
std::string UncertainEventsText(const Almanac& almanac);

}  // namespace weekcal::almanac
