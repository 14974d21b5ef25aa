// What the length of a recycling list costs a scroll step.

#include "engine/scene/scene.h"
#include "ratio.h"
#include "running_program.h"
#include "ui/lists/lua_infinity_scroll.h"

namespace rivelane {
namespace {

LuaInfinityScroll& ListOf(int count) {
  GameObject& view = GameObject::Create("list");
  view.GetTransform().SetSizeDelta({720, 1280});
  Transform& content = GameObject::Create("content", view.GetTransform()).GetTransform();
  content.SetPivot({0, 1});
  view.AddComponent<ScrollRect>()->content = content;
  LuaInfinityScroll& list = *view.AddComponent<LuaInfinityScroll>();
  list.UpdateItemCount(count);
  return list;
}

// Down 76 items and back, with a frame for each step. Some steps land the view's end on a cell's
// edge: 1280 + 40 × 10 is 8 × 210.
void ScrollThrough(LuaInfinityScroll& list) {
  constexpr int kSteps = 400;
  constexpr float kStride = 40;
  for (int step = -kSteps; step <= kSteps; ++step) {
    list.GetScrollRect()->content->SetAnchoredPosition({0, (kSteps - std::abs(step)) * kStride});
    RunningProgram::Get().Step();
  }
}

// At most 1.2, with as many cells in the one as in the other, and no object created.
void ScrollStepOfAMillionItemsOver100(benchmark::State& state) {
  RunningProgram::Get();
  LuaInfinityScroll& many = ListOf(1'000'000);
  LuaInfinityScroll& few = ListOf(100);
  ScrollThrough(many);
  ScrollThrough(few);

  const Object::Id newest = GameObject::Create("before", few.GetTransform()).GetInstanceID();
  MeasureRatio(
      state, [&] { ScrollThrough(many); }, [&] { ScrollThrough(few); });
  for (const auto* list : {&many, &few}) {
    for (const auto& cell : list->Cells())
      state.counters["created"] += cell->GetInstanceID() > newest;
  }
  state.counters["cells_of_many"] = static_cast<double>(many.Cells().size());
  state.counters["cells_of_few"] = static_cast<double>(few.Cells().size());

  Scene::DestroyImmediate(many.GetGameObject());
  Scene::DestroyImmediate(few.GetGameObject());
}
BENCHMARK(ScrollStepOfAMillionItemsOver100)->Iterations(100);

}  // namespace
}  // namespace rivelane
