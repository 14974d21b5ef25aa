// What idle objects cost a frame.

#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "ratio.h"
#include "running_program.h"

namespace rivelane {
namespace {

struct NoHooks final : Behaviour {};

struct Updating final : Behaviour {
  void OnUpdate() override { benchmark::ClobberMemory(); }
};

// Seconds for a frame with `count` objects: half have no update hook, half are inactive.
double FrameWithIdleObjects(int count) {
  constexpr int kFrames = 2'000;
  RunningProgram& program = RunningProgram::Get();
  GameObject& group = GameObject::Create("idle");
  for (int i = 0; i < count / 2; ++i) {
    GameObject::Create("no hooks", group.GetTransform()).AddComponent<NoHooks>();
    GameObject& inactive = GameObject::Create("inactive", group.GetTransform());
    inactive.AddComponent<Updating>();
    inactive.SetActive(false);
  }
  program.Step();

  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kFrames; ++frame) program.Step();
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  Scene::DestroyImmediate(group);
  return taken.count() / kFrames;
}

// At most 2. The scenes cannot exist side by side, so each side is its best of several rounds.
void FrameOf10000IdleObjectsOver100(benchmark::State& state) {
  double many = std::numeric_limits<double>::infinity();
  double few = many;
  for ([[maybe_unused]] auto round : state) {
    many = std::min(many, FrameWithIdleObjects(10'000));
    few = std::min(few, FrameWithIdleObjects(100));
  }
  state.counters["ratio"] = many / few;
}
BENCHMARK(FrameOf10000IdleObjectsOver100)->Iterations(10);

}  // namespace
}  // namespace rivelane
