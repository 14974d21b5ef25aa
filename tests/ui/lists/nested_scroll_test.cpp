/*
 * Plays pointer gestures on a button that lies inside three nested scroll views and checks which
 * view takes the drag, how far its content goes and whether the button still gets its click. The
 * tests begin with ShowNested, which builds the nest with a chosen kind of inner view and hands
 * that view to scripts as the global `view`. The inherited pointer then presses and moves in
 * steps, and Moved reads the result back from the three contents. Expected distances therefore
 * depend on the step at which a view begins to follow, not just on the length of the gesture.
 */
#include <fmt/format.h>

#include "engine/events/button.h"
#include "engine/events/page_snapper.h"
#include "support/panel_test.h"
#include "ui/lists/child_scroll_rect.h"

namespace rivelane {
namespace {

using testing::ElementsAre;

// Paths start at the panel, which is itself the outer view, so the middle view is already one
// Content down.
constexpr std::string_view kMiddle = "Content/View";
constexpr std::string_view kInner = "Content/View/Content/View";
constexpr std::string_view kButton = "Content/View/Content/View/Content/Button";

// A view of 400 by 400 over a much larger content, which holds `child`.
std::string View(std::string_view kind, bool horizontal, std::string_view child) {
  // Doubled braces are literal JSON ones for fmt; the single pairs take the kind, the two axis
  // flags and the child. The flags are opposites, so a view scrolls along exactly one axis.
  return fmt::format(R"({{"name": "View",
    "components": {{"Transform": {{"sizeDelta": [400, 400]}}, "Image": {{}},
      "{}": {{"content": "Content", "horizontal": {}, "vertical": {}}}}},
    "children": [{{"name": "Content", "components": {{"Transform": {{"sizeDelta": [3000, 3000]}}}},
                  "children": [{}]}}]}})",
                     kind, horizontal, !horizontal, child);
}

class NestedScrollTest : public PanelTest {
 protected:
  // A button in a vertical view, in two horizontal ones.
  void ShowNested(std::string_view inner, std::string_view middle = "ScrollRect") {
    const auto button = R"({"name": "Button", "components": {"Image": {}, "Button": {}}})";
    // Built from the inside out: the vertical inner view is the child of the horizontal middle
    // one, which is the child of the outer one.
    Show(View("ScrollRect", true, View(middle, true, View(inner, false, button))));
    Get<Button>(kButton).onClick.AddListener([this] { ++clicks_; });
    SetGlobal("view", Get<ScrollRect>(kInner));
  }

  // How far each content has moved along its axis, from the outside in.
  std::vector<int> Moved() const {
    std::vector<int> moved;
    // The empty path stands for the panel's own view.
    for (const std::string_view view : {std::string_view(), kMiddle, kInner}) {
      const Vector2 position = Get<ScrollRect>(view).content->GetAnchoredPosition();
      // A content moves only along its view's axis and its other coordinate stays 0, so the sum is
      // the distance without asking for the axis. It is rounded to whole units: 100 less a first
      // step of 12.5 is 87.5, which reads as 88.
      moved.push_back(static_cast<int>(std::lround(position.x + position.y)));
    }
    return moved;
  }

  // Runs on across ShowNested calls, so a test that counts by case must reset it.
  int clicks_ = 0;
};

TEST_F(NestedScrollTest, DragAcrossTheAxisGoesToTheEnclosingViews) {
  const struct {
    const char* inner;
    Vector2 way;
    std::vector<int> moved;
  } kCases[] = {
      {"ChildScrollRect", {30, 100}, {0, 0, 100}},
      // The outer view carries the middle one along, which leaves that only the last step.
      {"ChildScrollRect", {96, 30}, {96, 12, 0}},
      // These follow from where the drag began, the first of the eight steps past the press.
      {"HomeChildScrollRect", {30, 100}, {0, 0, 88}},
      {"HomeChildScrollRect", {100, 30}, {0, 100, 0}},
      {"SpeedControllScrollRect", {100, 30}, {0, 0, 26}}};
  for (const auto& [inner, way, moved] : kCases) {
    ShowNested(inner);
    pointer_.Drag(Child(kButton), way);
    EXPECT_EQ(Moved(), moved) << inner;
  }
  // Checked once for all the cases, since the count is not reset between them.
  EXPECT_EQ(clicks_, 0);
}

// The limit is exclusive: 19 units still click and 20 do not. A plain ScrollRect gives no click
// even at 19, and HomeChildScrollRect gives one only along its own axis.
TEST_F(NestedScrollTest, ShortDragPressesTheButtonOnce) {
  const struct {
    const char* inner;
    const char* middle;
    Vector2 way;
    int clicks;
  } kCases[] = {{"ChildScrollRect", "ScrollRect", {0, 19}, 1},
                {"ChildScrollRect", "ScrollRect", {0, 20}, 0},
                {"ChildScrollRect", "ScrollRect", {19, 0}, 1},
                {"ChildScrollRect", "ChildScrollRect", {19, 0}, 1},
                {"HomeChildScrollRect", "ScrollRect", {0, 19}, 1},
                {"HomeChildScrollRect", "ScrollRect", {19, 0}, 0},
                {"ScrollRect", "ScrollRect", {0, 19}, 0}};
  for (const auto& [inner, middle, way, clicks] : kCases) {
    ShowNested(inner, middle);
    // These count from where the drag began.
    pointer_.BeginDrag(Child(kButton), way);
    pointer_.MoveBy(way, 4);
    pointer_.Release();
    // The exchange zeroes the count as it reads it, so a click in one case cannot pass for one in
    // the next.
    EXPECT_EQ(std::exchange(clicks_, 0), clicks) << inner << " in " << middle << ", " << way.x;
  }

  ShowNested("ChildScrollRect");
  Get<Button>(kButton).onClick.AddListener([] { throw Error("out of chips"); });
  // At 10 units the drag is short enough to click. The listener's exception must end up in the log
  // instead of leaving the drag.
  pointer_.Drag(Child(kButton), {0, 10});
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("SendClick - msg::out of chips"));
}

TEST_F(NestedScrollTest, ChildViewTellsTheScriptsOfEveryFiveUnits) {
  ShowNested("ChildScrollRect");
  Run("sent = {}; Messenger = {Publish = function(name) sent[#sent + 1] = name end}");
  pointer_.BeginDrag(Child(kButton), {0, 1});
  pointer_.MoveBy({0, 4});
  EXPECT_THAT(Moved(), ElementsAre(0, 0, 0));
  // Past the five, it follows the pointer from the press.
  pointer_.MoveBy({0, 8}, 8);
  // The 23 units are the last 8, the 4 before them and the 11 that BeginDrag covered from the
  // press.
  EXPECT_THAT(Moved(), ElementsAre(0, 0, 23));
  pointer_.MoveBy({0, -7});
  // The 4 and 8 units up hold two whole fives, hence two OnHide; the 7 back down hold one, hence a
  // single OnShow.
  Run(R"(expect(sent, {"SlideTopBottom.OnHide", "SlideTopBottom.OnHide", "SlideTopBottom.OnShow"}))");
}

TEST_F(NestedScrollTest, ObserverHearsOnlyOfTheViewsOwnDrags) {
  struct Observer final : ChildScrollRectEvent {
    void OnBeginDrag(const PointerEventData&, ScrollRect&) override { heard += "begin "; }
    void OnEndDrag(const PointerEventData&, ScrollRect&) override { heard += "end "; }
    void OnVScrollValueChanged(float position, ScrollRect&) override { last = position; }
    std::string heard;
    float last = -1;
  };
  ShowNested("ScrollRect");
  // Kept before the view is destroyed, because the view that replaces it has to scroll the same
  // content.
  const Ref<Transform> content = Get<ScrollRect>(kInner).content;
  Scene::DestroyImmediate(Get<ScrollRect>(kInner));
  const auto observer = Child(kInner).AddComponent<Observer>();
  const auto view = Child(kInner).AddComponent<HomeChildScrollRect>();
  view->content = content;
  view->horizontal = false;

  pointer_.Drag(Child(kButton), {50, 0});
  // Still the starting value, so the sideways drag, which is not along this view's axis, reported
  // no position.
  EXPECT_EQ(observer->last, -1);
  pointer_.Drag(Child(kButton), {0, 260});
  // One pair after two drags: only the vertical one was the view's own.
  EXPECT_EQ(observer->heard, "begin end ");
  // From where the drag began, 32.5 past the press: 227.5 of 2600.
  EXPECT_NEAR(observer->last, 0.4125, 0.001);
}

TEST_F(NestedScrollTest, SensitivityScalesTheDragOfThePrimaryButton) {
  ShowNested("SpeedControllScrollRect");
  Run("view.scrollSensitivity = 2");
  // Goes first, so that any movement it caused would add to the total below.
  pointer_.Drag(Child(kButton), {0, 50}, PointerButton::Secondary);
  pointer_.Drag(Child(kButton), {0, 50});
  // Twice the way from where the drag began, at the second step of 6.25.
  EXPECT_THAT(Moved(), ElementsAre(0, 0, 75));
}

TEST_F(NestedScrollTest, SynchronizerPassesItsDragsOn) {
  ShowNested("HomeChildScrollRect");
  // The handle is a child of the panel, outside the middle and inner views, so a drag on it can
  // reach those only through `scrollRect`.
  Run(R"(
    handle = Engine.GameObject("Handle", panel.transform)
    handle:AddComponent(Engine.Image)
    handle:AddComponent(ScrollRectSynchronizer).scrollRect = view)");
  pointer_.Drag(Child("Handle"), {0, 70});
  pointer_.Drag(Child("Handle"), {40, 0});
  // The inner view follows from where the drag began, at the second step of 8.75.
  EXPECT_THAT(Moved(), ElementsAre(0, 40, 53));
}

TEST_F(NestedScrollTest, PagesSnapAfterADragThatReachedOnlyTheirScrollView) {
  ShowNested("HomeChildScrollRect");
  Transform& pages = *Get<ScrollRect>(kMiddle).content;
  // Stretched anchors with no size delta make the content as large as its view, in place of the
  // 3000 units that View gives it. The inner view is its first page and "Second" becomes the
  // other.
  pages.SetAnchorMin({0, 0});
  pages.SetAnchorMax({1, 1});
  pages.SetSizeDelta({0, 0});
  GameObject::Create("Second", pages);
  const auto snapper = Child(kMiddle).AddComponent<PageSnapper>();

  pointer_.Drag(Child(kButton), {-250, 0});
  StepSeconds(2);
  // Pages count from 0, so this is the second and last, which is why the normalized position is 1.
  EXPECT_EQ(snapper->CurrentPage(), 1);
  EXPECT_NEAR(Get<ScrollRect>(kMiddle).GetHorizontalNormalizedPosition(), 1, 0.0001);
}

TEST_F(NestedScrollTest, ScriptHookTakesAStepOverByGivingTrue) {
  ShowNested("Bridge.LuaScrollRect");
  // The content is put back to 0 for each answer, so the result is that drag's movement alone.
  const auto moved_if_hook_gives = [&](std::string_view answer) {
    Run(fmt::format("view.OverrideOnDrag = function(event) return {} end", answer));
    Get<ScrollRect>(kInner).content->SetAnchoredPosition({0, 0});
    pointer_.Drag(Child(kButton), {0, 50});
    return Moved().back();
  };
  // `dragging` is true during a drag, so this gives false and the view's own step runs. Were the
  // field absent, `not nil` would give true and nothing would move, so the case also shows that
  // the event reaches the script.
  EXPECT_EQ(moved_if_hook_gives("not event.dragging"), 50);
  EXPECT_EQ(moved_if_hook_gives("true"), 0);
  // An answer that is not a boolean also keeps the content still, and is logged as an exception.
  EXPECT_EQ(moved_if_hook_gives("nil"), 0);
  EXPECT_THAT(TakeLogged(LogType::Exception), testing::Contains(testing::HasSubstr("boolean")));
}

TEST_F(NestedScrollTest, EachOfTheThirteenStepsReachesItsOwnHook) {
  ShowNested("Bridge.LuaScrollRect");
  // The hooks give false, so the view's own steps still run after them. `steps`, `ran` and
  // `latest` are globals because the second script reads them.
  Run(R"(
    steps = {"Rebuild", "LayoutComplete", "GraphicUpdateComplete", "StopMovement", "OnScroll",
             "OnInitializePotentialDrag", "OnBeginDrag", "OnEndDrag", "OnDrag",
             "CalculateLayoutInputHorizontal", "CalculateLayoutInputVertical",
             "SetLayoutHorizontal", "SetLayoutVertical"}
    ran = {}
    for _, step in ipairs(steps) do
      view["Override" .. step] = function() ran[step], latest = true, step; return false end
    end
    view:StopMovement()
    view.content.sizeDelta = {3000, 2000})");
  pointer_.TurnWheel(Child(kButton), {0, 1});
  pointer_.Drag(Child(kButton), {0, 50});
  // First, every hook must have run from the gestures and changes above. Then each step is called
  // by name, and `latest` shows that it reached its own hook and no other. Rebuild is given 0,
  // which counts as true in Lua and so survives the `and`/`or` chain; the On steps get an empty
  // table for their event, and the rest nil.
  Run(R"(
    for _, step in ipairs(steps) do
      assert(ran[step], step)
      view[step](view, step == "Rebuild" and 0 or step:find("^On") and {} or nil)
      expect(latest, step)
    end)");
}

}  // namespace
}  // namespace rivelane
