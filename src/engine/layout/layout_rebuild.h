// Runs the layout controllers. Changes only ask for a rebuild; it is done once a frame, before
// drawing, and only for the parts of the tree that asked.
#pragma once

#include <cstdint>

#include "engine/layout/layout_controller.h"

namespace rivelane {

class LayoutRebuild {
 public:
  // Says that what `changed` asks for, or how it arranges its children, is not what it was.
  static void Request(Transform& changed);

  // Lays out `root` and everything active below it now, so that sizes can be read. From within a
  // layout step, it is only a request.
  static void Immediately(Transform& root);

  // How many controllers have been run since the start.
  static std::uint64_t ControllersRun();

 private:
  friend class Engine;

  static void RunRequested();
};

}  // namespace rivelane
