// Decodes downloaded pictures on a thread of its own, so that no file, however large or costly,
// holds up a frame. One picture at a time, so that decoding claims the memory of one at most.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/shared.h"

namespace rivelane {

class Texture;

class DecodingThread {
 public:
  // Null if the file is damaged or too large.
  using Done = std::function<void(Shared<Texture> picture)>;

  // Main thread only. `file` is a PNG or a JPEG, which nobody changes meanwhile. `done` is called
  // on the main thread, at the start of a later frame, and never inside this call; files are
  // answered in the order in which they were given.
  static void Decode(std::shared_ptr<const std::string> file, Done done);
};

}  // namespace rivelane
