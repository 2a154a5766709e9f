#pragma once

#include <stdexcept>
#include <string>

namespace weekcal {

// Root of the run-time layer's exceptions. The application's error box
// reports any of them with its message; nothing else handles them.
class Exception : public std::runtime_error {
  public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message), message_(message) {}

    // The whole message. what() ends at the first NUL byte, and the message
    // quotes texts that may hold one.
    const std::string& Message() const { return message_; }

  private:
    std::string message_;
};

// A text could not be converted to the value asked for (here: a date).
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

}  // namespace weekcal
