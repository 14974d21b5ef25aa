#include "base/stack_trace.h"

#include <mutex>

#include <boost/stacktrace.hpp>
#include <fmt/format.h>

namespace rivelane {
namespace {

constexpr std::size_t kMaxFrames = 48;

}  // namespace

StackTrace StackTrace::Capture() {
  StackTrace trace;
  for (const auto& frame : boost::stacktrace::stacktrace(1, kMaxFrames)) {
    // A return address belongs to the line after the call; one byte back is the call itself.
    trace.frames_.push_back(static_cast<const char*>(frame.address()) - 1);
  }
  return trace;
}

std::string StackTrace::ToString() const {
  // The symbol reader keeps one cache for the process and does not guard it.
  static std::mutex reader;
  const std::scoped_lock lock(reader);

  std::string text;
  for (const void* address : frames_) {
    const boost::stacktrace::frame frame(address);
    const std::string name = frame.name();
    text += fmt::format("  at {}", name.empty() ? fmt::to_string(address) : name);
    if (const std::size_t line = frame.source_line()) {
      text += fmt::format(" in {}:{}", frame.source_file(), line);
    }
    text += '\n';
  }
  return text;
}

}  // namespace rivelane
