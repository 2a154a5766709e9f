// The three selection counters: their steps, wrap rules and captions.

#include "SelectionCounters.h"

#include "runtime/Format.h"

namespace weekcal {

std::string Caption(const SelectionCounter& counter, std::int32_t value) {
    return Format(counter.CaptionFormat, value);
}

}  // namespace weekcal
