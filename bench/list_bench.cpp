// What the length of a recycling list costs a scroll step.

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "ratio.h"
#include "running_program.h"
#include "ui/lists/lua_infinity_scroll.h"

namespace rivelane {
namespace {

// Its cell template is 200 long.
LuaInfinityScroll& ListOf(int count, float cell_size = 200) {
  GameObject& view = GameObject::Create("list");
  view.GetTransform().SetSizeDelta({720, 1280});
  Transform& content = GameObject::Create("content", view.GetTransform()).GetTransform();
  content.SetPivot({0, 1});
  view.AddComponent<ScrollRect>()->content = content;
  LuaInfinityScroll& list = *view.AddComponent<LuaInfinityScroll>();
  list.defaultCellSize = cell_size;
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

// Ten times 600 past the end, and the spring back, with a frame for each step; gives the most cells
// that the content has had in any frame.
int PullPastTheEnd(LuaInfinityScroll& list) {
  constexpr int kPulls = 10;
  constexpr float kPull = 600;
  constexpr int kFramesBack = 36;  // Over half a second, with the default elasticity.
  Transform& content = *list.GetScrollRect()->content;
  const float end = content.GetRect().height - list.GetTransform().GetRect().height;
  int most = 0;
  for (int pull = 0; pull < kPulls; ++pull) {
    content.SetAnchoredPosition({0, end + kPull});
    for (int frame = 0; frame < kFramesBack; ++frame) {
      RunningProgram::Get().Step();
      most = std::max(most, content.GetChildCount());
    }
  }
  return most;
}

// Three items do not fill the view, so that the cells past the end are hidden ones; a hundred do.
// Items shorter than the template's 200 show whether those are measured as the others are. At most
// 1.2, and as many cells as a view of 1280 meets, made before the pulls.
void PullPastTheEndOf3ItemsOver100(benchmark::State& state) {
  constexpr float kItem = 120;
  RunningProgram::Get();
  LuaInfinityScroll& short_list = ListOf(3, kItem);
  LuaInfinityScroll& long_list = ListOf(100, kItem);
  PullPastTheEnd(short_list);
  PullPastTheEnd(long_list);

  const Object::Id newest = GameObject::Create("before", short_list.GetTransform()).GetInstanceID();
  int most_of_short = 0;
  int most_of_long = 0;
  MeasureRatio(
      state, [&] { most_of_short = std::max(most_of_short, PullPastTheEnd(short_list)); },
      [&] { most_of_long = std::max(most_of_long, PullPastTheEnd(long_list)); });
  for (const auto* list : {&short_list, &long_list}) {
    for (const auto& cell : list->Cells())
      state.counters["created"] += cell->GetInstanceID() > newest;
  }
  state.counters["cells_of_short"] = most_of_short;
  state.counters["cells_of_long"] = most_of_long;

  Scene::DestroyImmediate(short_list.GetGameObject());
  Scene::DestroyImmediate(long_list.GetGameObject());
}
BENCHMARK(PullPastTheEndOf3ItemsOver100)->Iterations(20);

// From 600 past the far end until the content rests there, with a frame for each step. Gives the
// frames that took, or kMostFrames if it never came to rest.
int SpringBack(LuaInfinityScroll& list) {
  constexpr float kPull = 600;
  constexpr int kMostFrames = 600;  // Ten seconds, a hundred times the default elasticity.
  ScrollRect& view = *list.GetScrollRect();
  Transform& content = *view.content;
  const ScrollRect::Travel travel = view.GetTravel();
  const bool far_end_is_max = std::abs(travel.max.y) > std::abs(travel.min.y);
  const float end = far_end_is_max ? travel.max.y : travel.min.y;
  content.SetAnchoredPosition({0, end + (far_end_is_max ? kPull : -kPull)});
  for (int frame = 1; frame <= kMostFrames; ++frame) {
    RunningProgram::Get().Step();
    if (content.GetAnchoredPosition().y == end && view.GetVelocity() == Vector2(0)) return frame;
  }
  return kMostFrames;
}

// Far from the content's origin a position moves in steps of 16 units, coarser than the last of a
// spring. Ten pulls; at most 1.2, and as many frames to rest for the one as for the other.
void SpringBackOfAMillionItemsOver100(benchmark::State& state) {
  RunningProgram::Get();
  LuaInfinityScroll& many = ListOf(1'000'000);
  LuaInfinityScroll& few = ListOf(100);
  SpringBack(many);
  SpringBack(few);

  int frames_of_many = 0;
  int frames_of_few = 0;
  constexpr int kPulls = 10;
  MeasureRatio(
      state,
      [&] {
        for (int pull = 0; pull < kPulls; ++pull)
          frames_of_many = std::max(frames_of_many, SpringBack(many));
      },
      [&] {
        for (int pull = 0; pull < kPulls; ++pull)
          frames_of_few = std::max(frames_of_few, SpringBack(few));
      });
  state.counters["frames_of_many"] = frames_of_many;
  state.counters["frames_of_few"] = frames_of_few;

  Scene::DestroyImmediate(many.GetGameObject());
  Scene::DestroyImmediate(few.GetGameObject());
}
BENCHMARK(SpringBackOfAMillionItemsOver100)->Iterations(20);

// Row 500,000 of a million and back, ten times, with a frame after each jump; against as many
// frames of small steps. Both lists have a hook for the cells bound and one for the sizes, which
// count their calls. At most 3, and the hooks run for about as many rows as the view shows.
void FarJumpOver500000RowsAgainstAScrollStep(benchmark::State& state) {
  constexpr int kJumps = 20;
  constexpr int kFar = 500'000;
  RunningProgram::Get();
  LuaInfinityScroll& list = ListOf(1'000'000);
  long updated = 0;
  long sized = 0;
  list.UpdatedCellFunc = [&](LuaInfinityScroll::Cell&) { ++updated; };
  list.GetCellSizeFunc = [&](int) {
    ++sized;
    return Value(200.0);
  };
  list.UpdateItemCount(1'000'001);
  Transform& content = *list.GetScrollRect()->content;
  const auto jump = [&] {
    for (int jump = 0; jump < kJumps; ++jump) {
      list.Select(jump % 2 == 0 ? kFar : 0);
      RunningProgram::Get().Step();
    }
  };
  const auto step = [&] {
    for (int step = 0; step < kJumps; ++step) {
      content.SetAnchoredPosition({0, step % 2 == 0 ? 40.0F : 0.0F});
      RunningProgram::Get().Step();
    }
  };
  jump();
  step();

  long jumps = 0;
  long updated_in_jumps = 0;
  long sized_in_jumps = 0;
  MeasureRatio(
      state,
      [&] {
        const long updated_before = updated;
        const long sized_before = sized;
        jump();
        jumps += kJumps;
        updated_in_jumps += updated - updated_before;
        sized_in_jumps += sized - sized_before;
      },
      step);
  state.counters["updated_per_jump"] = static_cast<double>(updated_in_jumps) / jumps;
  state.counters["sized_per_jump"] = static_cast<double>(sized_in_jumps) / jumps;
  state.counters["cells"] = static_cast<double>(list.Cells().size());
  Scene::DestroyImmediate(list.GetGameObject());
}
BENCHMARK(FarJumpOver500000RowsAgainstAScrollStep)->Iterations(10);

}  // namespace
}  // namespace rivelane
