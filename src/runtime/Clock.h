#pragma once

#include <cstdint>

namespace weekcal {

// The current year of the local clock (local time zone). The date text
// reader takes it as a parameter, so everything that depends on it can be
// run with a fixed year.
std::int32_t LocalClockYear();

}  // namespace weekcal
