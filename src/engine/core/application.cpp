/*
 * Finds the executable's folder through Linux's /proc, and on a change of pause runs the hooks,
 * cancelling the pointer first when pausing.
 */
#include "engine/core/application.h"

#include <utility>

#include "engine/core/input.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

std::filesystem::path Application::InstallFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void Application::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  if (paused) Input::Inject({InputEvent::Kind::PointerCancel});
  Behaviour::RunPauseHooks(paused);
}

}  // namespace rivelane
