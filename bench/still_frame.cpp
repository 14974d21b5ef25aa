// What a frame does for a list of 50 texts in layout groups. The counters are its work; where
// nothing changed, the aim for each is 0. The frame in which a score changes is there to compare.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/canvas/scene_drawing.h"
#include "engine/layout/content_size_fitter.h"
#include "engine/layout/layout_group.h"
#include "engine/layout/layout_rebuild.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "running_program.h"

namespace rivelane {
namespace {

constexpr int kRows = 25;

template <class Group>
GameObject& AddGroup(GameObject& parent) {
  GameObject& object = GameObject::Create("Group", parent.GetTransform());
  const Ref<Group> group = object.AddComponent<Group>();
  group->SetControlsChildWidth(true);
  group->SetControlsChildHeight(true);
  return object;
}

// A column of 25 rows with two labels each gives the 50 texts. The scene must have a "MainCanvas"
// already, as the result of Find is dereferenced at once.
GameObject& BuildRanking() {
  GameObject& list = AddGroup<VerticalLayoutGroup>(*Scene::Find("MainCanvas"));
  const auto fitter = list.AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(FitMode::PreferredSize);
  fitter->SetVerticalFit(FitMode::PreferredSize);
  for (int rank = 1; rank <= kRows; ++rank) {
    GameObject& row = AddGroup<HorizontalLayoutGroup>(list);
    for (const std::string& label :
         {fmt::format("{}. Игрок 玩家 ผู้เล่น ", rank), std::string("$0")}) {
      GameObject::Create("Label", row.GetTransform()).AddComponent<Text>()->SetText(label);
    }
  }
  return list;
}

void RankingFrame(benchmark::State& state, bool score_changes) {
  RunningProgram& program = RunningProgram::Get();
  GameObject& list = BuildRanking();
  Text& score = *list.GetComponentsInChildren<Text>().back();
  const auto frame = [&] {
    program.Step();
    CaptureScreen();
  };
  // The three are running totals, so a figure is the difference between two readings. The vector
  // lets one subtraction and one division serve them all.
  const auto work_done = [] {
    return glm::dvec3(LayoutRebuild::ControllersRun(), TextLayout::Passes(),
                      GlyphAtlas::Global().GlyphsRasterized());
  };

  // The new list's first layout and first glyphs fall in this frame, ahead of the first reading,
  // so they do not count as work of a still frame.
  frame();
  const glm::dvec3 before = work_done();
  int chips = 0;
  for ([[maybe_unused]] auto round : state) {
    // The count goes up each round, to $1, $2 and so on, so the text always differs from the one
    // before.
    if (score_changes) score.SetText(fmt::format("${}", ++chips));
    frame();
  }
  const glm::dvec3 per_frame = (work_done() - before) / static_cast<double>(state.iterations());
  state.counters["layouts"] = per_frame[0];
  state.counters["text_layouts"] = per_frame[1];
  state.counters["glyphs_rasterized"] = per_frame[2];
  // The program outlives this benchmark, and a list left behind would add to the frames of the
  // next.
  Scene::DestroyImmediate(list);
}

BENCHMARK_CAPTURE(RankingFrame, nothing_changed, false);
BENCHMARK_CAPTURE(RankingFrame, one_score_changed, true);

}  // namespace
}  // namespace rivelane
