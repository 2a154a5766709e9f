#pragma once

// The text of a system call's error number, as the messages that name a
// file say why it could not be read or written.

#include <string>

namespace weekcal {

// The C library's text of `error` ("Permission denied"); for 0, which a
// failing call that set no number leaves, that of EIO ("Input/output
// error"): a failure is never told as "Success".
std::string ErrnoText(int error);

}  // namespace weekcal
