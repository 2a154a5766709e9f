// The regional settings of this program: the short date format it reads.

#include "FormatSettings.h"

namespace weekcal {

TFormatSettings UserFormatSettings() {
    return {"yyyy-MM-dd", '-'};
}

}  // namespace weekcal
