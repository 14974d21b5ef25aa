// The protocol library writes lines of its own to standard error. These send them to our log
// instead, and keep quiet the ones that only repeat a failure that the codec reports anyway.
#pragma once

#include <functional>
#include <string_view>

namespace rivelane::Protobuf {

// From now on every line of the library goes to `warn`, on the thread that wrote it, except while a
// QuietLibrary lives on that thread. Call it again to change where they go.
void RouteLibraryLog(std::function<void(std::string_view line)> warn);

// For a call whose failure the codec turns into an error of its own.
class QuietLibrary {
 public:
  QuietLibrary() { ++depth_; }
  ~QuietLibrary() { --depth_; }
  QuietLibrary(const QuietLibrary&) = delete;
  QuietLibrary& operator=(const QuietLibrary&) = delete;

  static bool IsQuiet() { return depth_ > 0; }

 private:
  static inline thread_local int depth_ = 0;
};

}  // namespace rivelane::Protobuf
