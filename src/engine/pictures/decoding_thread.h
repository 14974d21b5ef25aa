// Decodes downloaded pictures on a thread of its own, so that no file, however large or costly,
// holds up a frame. One picture at a time, so that decoding claims the memory of one at most.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/shared.h"

namespace rivelane {

class Texture;

class DecodingThread {
 public:
  // Null if the file is damaged or too large, or was dropped.
  using Done = std::function<void(Shared<Texture> picture)>;
  // Names one file given to Decode.
  using Ticket = std::uint64_t;

  // Main thread only. `file` is a PNG or a JPEG, which nobody changes meanwhile. `done` is called
  // on the main thread, at the start of a later frame, and never inside this call; files are
  // answered in the order in which they were given, those dropped aside.
  static Ticket Decode(std::shared_ptr<const std::string> file, Done done);

  // Main thread only. A file that still waits is let go of at once, and never decoded; its `done`
  // is told null at the start of a later frame, before those given earlier if need be. One that is
  // being decoded cannot be stopped, and is answered as usual; so is one answered already.
  static void Drop(Ticket ticket);
};

}  // namespace rivelane
