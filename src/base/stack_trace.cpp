#include "base/stack_trace.h"

#include <mutex>
#include <string>
#include <unordered_map>

#include <boost/stacktrace.hpp>
#include <fmt/format.h>

namespace rivelane {
namespace {

constexpr std::size_t kMaxFrames = 48;
// Named frames kept, since a failure that comes every frame has the same frames every time.
constexpr std::size_t kMaxNamedFrames = 4096;

std::string NameOf(const void* address) {
  const boost::stacktrace::frame frame(address);
  const std::string name = frame.name();
  std::string line = fmt::format("  at {}", name.empty() ? fmt::to_string(address) : name);
  if (const std::size_t number = frame.source_line()) {
    line += fmt::format(" in {}:{}", frame.source_file(), number);
  }
  return line;
}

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
  static std::unordered_map<const void*, std::string> named;
  const std::scoped_lock lock(reader);

  std::string text;
  for (const void* address : frames_) {
    auto known = named.find(address);
    if (known == named.end()) {
      if (named.size() >= kMaxNamedFrames) named.clear();
      known = named.emplace(address, NameOf(address)).first;
    }
    text += known->second;
    text += '\n';
  }
  return text;
}

}  // namespace rivelane
