// The call stack of a thread at one moment. Taking one is cheap; naming its frames is not.
#pragma once

#include <string>
#include <vector>

namespace rivelane {

class StackTrace {
 public:
  static StackTrace Capture();

  // One line a frame, innermost first: "  at Function(int) in src/file.cpp:12".
  std::string ToString() const;

 private:
  std::vector<const void*> frames_;
};

}  // namespace rivelane
