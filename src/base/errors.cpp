/*
 * Captures the stack while an Error is being built, so that the trace shows where it was made, and
 * gets it back from a plain std::exception by a dynamic cast.
 */
#include "base/errors.h"

#include <fmt/format.h>

#include "base/type_name.h"

namespace rivelane {

Error::Error(const std::string& message)
    : std::runtime_error(message), trace_(std::make_shared<StackTrace>(StackTrace::Capture())) {}

std::string ErrorText(const std::exception& error) {
  return fmt::format("{}: {}", TypeName(typeid(error)), error.what());
}

std::string StackTraceOf(const std::exception& error) {
  const auto* ours = dynamic_cast<const Error*>(&error);
  return ours ? ours->Trace().ToString() : std::string();
}

}  // namespace rivelane
