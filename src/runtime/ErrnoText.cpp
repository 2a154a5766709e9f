// The text of a system call's error number.

#include "runtime/ErrnoText.h"

#include <cerrno>
#include <system_error>

namespace weekcal {

std::string ErrnoText(int error) {
    return std::generic_category().message(error != 0 ? error : EIO);
}

}  // namespace weekcal
