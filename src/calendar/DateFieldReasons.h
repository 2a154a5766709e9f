#pragma once

// The go-to-date field's reading of a typed solar date, with the reason in
// Korean, as one short sentence for the dialog, when it is no date weekcal
// can show.

#include <optional>
#include <string>
#include <string_view>

#include "runtime/DateTime.h"

namespace weekcal {

// What the go-to-date field makes of its text: the date, or why it is
// none.
struct TypedDateReading {
    std::optional<CivilDate> Date;
    std::string Reason;  // empty when Date is set
};

// The form's sentence: how to write a date.
std::string TypedDateFormReason();

// Reads `text` (UTF-8) as a solar date with ReadDateFields (IsoDate.h);
// accepts exactly the dates that ReadIsoDate accepts, the same faults in
// the same order.
TypedDateReading ReadTypedSolarDate(std::string_view text);

}  // namespace weekcal
