/*
 * Passes the protobuf library's log lines to one replaceable function. RouteLibraryLog stores it
 * and installs Pass, which drops lines on quiet threads and puts the level before the others. A
 * mutex guards the stored function.
 */
#include "protocol/library_log.h"

#include <mutex>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <google/protobuf/stubs/logging.h>

#include "base/immortal.h"

namespace rivelane::Protobuf {
namespace {

namespace library = google::protobuf;

struct Route {
  std::mutex mutex;
  std::function<void(std::string_view)> warn;
};

void Pass(library::LogLevel level, const char* /*file*/, int /*line*/, const std::string& text) {
  if (QuietLibrary::IsQuiet()) return;
  // Copied under the lock and called after its release, so `warn` may itself call RouteLibraryLog
  // without a deadlock.
  std::function<void(std::string_view)> warn;
  {
    auto& route = Immortal<Route>();
    const std::scoped_lock lock(route.mutex);
    warn = route.warn;
  }
  constexpr std::string_view kLevels[] = {"info", "warning", "error", "fatal error"};
  if (warn) warn(fmt::format("protobuf {}: {}", kLevels[level], text));
}

}  // namespace

void RouteLibraryLog(std::function<void(std::string_view line)> warn) {
  auto& route = Immortal<Route>();
  {
    const std::scoped_lock lock(route.mutex);
    route.warn = std::move(warn);
  }
  // Installed last, so the first line passed already finds its function.
  library::SetLogHandler(Pass);
}

}  // namespace rivelane::Protobuf
