// The few kinds of error that Rivelane throws. They are caught at three borders: a call from a
// script, an engine callback or routine step, and the top of a worker thread.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "base/stack_trace.h"

namespace rivelane {

// A failure that fits none of the kinds below, and the base of them all.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message);

  // Where the error was made.
  const StackTrace& Trace() const { return *trace_; }

 private:
  std::shared_ptr<const StackTrace> trace_;  // Shared, because copying an exception must not throw.
};

class ArgumentError : public Error {
  using Error::Error;
};

class OutOfRangeError : public Error {
  using Error::Error;
};

// A text or a run of bytes does not have the form that it should.
class FormatError : public Error {
  using Error::Error;
};

class InvalidCastError : public Error {
  using Error::Error;
};

// Something missing or destroyed was used.
class NullReferenceError : public Error {
  using Error::Error;
};

class KeyNotFoundError : public Error {
  using Error::Error;
};

class TimeoutError : public Error {
  using Error::Error;
};

// The kind and the message of any exception, as logs show it: "FormatError: no digits".
std::string ErrorText(const std::exception& error);

// The stack trace of one of our errors; empty for any other exception.
std::string StackTraceOf(const std::exception& error);

}  // namespace rivelane
