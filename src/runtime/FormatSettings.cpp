#include "FormatSettings.h"

namespace weekcal {

TFormatSettings UserFormatSettings() {
    return {"yyyy-MM-dd", '-'};
}

}  // namespace weekcal
