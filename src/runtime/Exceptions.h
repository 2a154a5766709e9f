#pragma once

#include <exception>
#include <string>
#include <utility>

namespace weekcal {

// Root of the run-time layer's exceptions. The application's error box
// reports any of them with its message; nothing else handles them.
class Exception : public std::exception {
  public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    // The whole message. what() gives the same text as a C string, which
    // ends at the first NUL byte; the message quotes texts that may hold one.
    const std::string& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

// A text could not be converted to the value asked for (here: a date).
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

}  // namespace weekcal
