/*
 * Checks how a ScrollRect moves its content under drags, flicks, the wheel and scripts, and how a
 * PageSnapper brings it to rest on a page. Gestures go through pointer_, frames are then stepped,
 * and the content's anchored position is compared. The vertical view has 1000 units of travel,
 * with 0 at the top and larger values further down the list. The pager's content moves to the left
 * instead, so its positions are negative.
 */
#include "engine/events/scroll_rect.h"

#include <fmt/format.h>

#include "engine/events/page_snapper.h"
#include "support/panel_test.h"

namespace rivelane {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

class ScrollRectTest : public PanelTest {
 protected:
  // A vertical view of 400 over a content of 1400, at its top.
  void ShowView(std::string_view movement = "Elastic") {
    Show(fmt::format(R"({{
      "components": {{"Transform": {{"sizeDelta": [400, 400]}}, "Image": {{}},
        "ScrollRect": {{"content": "Content", "horizontal": false, "movementType": "{}"}}}},
      "children": [{{"name": "Content", "components": {{"Transform": {{
        "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 1400]}}}}}}]}})",
                     movement));
    Run("view = panel:GetComponent(Engine.ScrollRect)");
  }

  float Y() const { return Place("Content").GetAnchoredPosition().y; }
};

TEST_F(ScrollRectTest, ContentFollowsThePointerAlongItsAxisAndTellsOfIt) {
  ShowView();
  Run("told = 0; view.onValueChanged:AddListener(function(to) told, at = told + 1, to.y end)");
  // At twice the scale, 500 pixels are 250 units, and 1 - 250 / 1000 gives the 0.75 expected
  // below. The sideways 100 is ignored, because the view only scrolls vertically.
  panel_->GetTransform().SetLocalScale(Vector3(2));
  pointer_.Drag(panel_, {100, 500});
  Run("expect_near(at, 0.75); told = 0");

  pointer_.Drag(panel_, {0, 100}, PointerButton::Secondary);
  EXPECT_THAT(Place("Content").GetAnchoredPosition(), IsAt(0, 250));
  Run("expect(told, 0)");

  // The travel shrinks from 1000 to 500. The content stays at 250, but that is now half way, so
  // listeners must be told although nothing moved.
  Place("Content").SetSizeDelta({0, 900});
  Step();
  Run("expect(told, 1); expect_near(at, 0.5); view.verticalNormalizedPosition = 0");
  EXPECT_EQ(Y(), 500);

  // The whole way from the press, though it becomes a drag only some pixels on.
  pointer_.Press(panel_);
  pointer_.MoveBy({0, -60});
  // 60 pixels are 30 units at this scale, and 500 - 30 = 470.
  EXPECT_EQ(Y(), 470);
  pointer_.Release();
}

TEST_F(ScrollRectTest, FlickCoastsUntilItSlowsOrIsCaught) {
  ShowView();
  pointer_.Flick(panel_, {0, 80});
  StepSeconds(4);
  const float rest = Y();
  EXPECT_THAT(rest, AllOf(Gt(300), Lt(700)));
  // One more frame without any change shows that it has truly stopped and is not merely creeping.
  Step();
  EXPECT_EQ(Y(), rest);

  pointer_.Flick(panel_, {0, -80});
  // Pressing alone has to stop the coasting; no drag is needed.
  pointer_.Press(panel_);
  const float caught = Y();
  Step(10);
  EXPECT_EQ(Y(), caught);
  pointer_.Release();

  Run("view.inertia = false");
  pointer_.Flick(panel_, {0, 80});
  Step(10);
  // Without inertia the content goes exactly as far as the finger did.
  EXPECT_NEAR(Y(), caught + 80, 0.01);
}

TEST_F(ScrollRectTest, MovementTypeDecidesWhatHappensPastTheEnd) {
  const struct {
    const char* movement;
    float pulled;
    // A pull of 200 past the top shows as 80 when elastic, as nothing when clamped, and in full
    // when unrestricted.
    float released;
  } kCases[] = {{"Elastic", -80, 0}, {"Clamped", 0, 0}, {"Unrestricted", -200, -200}};
  for (const auto& [movement, pulled, released] : kCases) {
    SCOPED_TRACE(movement);
    ShowView(movement);
    pointer_.Press(panel_);
    pointer_.MoveBy({0, -200});
    // Holding still for ten frames lets the speed die away, so the unrestricted content stays at
    // exactly -200 when let go.
    Step(10);
    EXPECT_NEAR(Y(), pulled, 0.01);
    pointer_.Release();
    StepSeconds(1);
    EXPECT_EQ(Y(), released);
  }
}

// Far from the content's origin a position moves in steps of up to 32 units, coarser than what a
// spring has left to take back near its end. It must still come to rest there, at either end,
// whichever end the content's pivot is on, and at any frame rate.
TEST_F(ScrollRectTest, SpringBackComesToRestAtTheEndOfAnyLengthAtAnyFrameRate) {
  const struct {
    float length;
    float elasticity;
    int frames_a_second;
  } kSettings[] = {{1e8, 0.1F, 60}, {1e8, 1, 60}, {1 << 28, 0.1F, 60}, {5e5, 0.1F, 240}};
  constexpr float kPull = 200;
  for (const auto& [length, elasticity, rate] : kSettings) {
    for (const int axis : {0, 1}) {
      for (const float pivot : {0.0F, 1.0F}) {
        ShowView();
        auto& view = Get<ScrollRect>();
        view.horizontal = axis == 0;
        view.vertical = axis == 1;
        view.elasticity = elasticity;
        Transform& content = Place("Content");
        // Along the tested axis both anchors sit at the pivot, so the length set below is the
        // content's real length; across it the content stretches with the view.
        content.SetAnchorMin(axis == 0 ? Vector2(pivot, 0) : Vector2(0, pivot));
        content.SetAnchorMax(axis == 0 ? Vector2(pivot, 1) : Vector2(1, pivot));
        content.SetPivot(Vector2(pivot));
        content.SetSizeDelta(axis == 0 ? Vector2(length, 0) : Vector2(0, length));
        // Read only after the size, anchors and pivot are set, since the two ends follow from
        // them.
        const ScrollRect::Travel travel = view.GetTravel();
        for (const float end : {travel.min[axis], travel.max[axis]}) {
          SCOPED_TRACE(
              fmt::format("{} long, elasticity {}, {} frames a second, axis {}, pivot {}, "
                          "end {}",
                          length, elasticity, rate, axis, pivot, end));
          Vector2 pulled = content.GetAnchoredPosition();
          // Pulls outwards at either end: below the minimum or above the maximum.
          pulled[axis] = end + (end == travel.min[axis] ? -kPull : kPull);
          content.SetAnchoredPosition(pulled);
          // The time allowed grows with the elasticity: 0.1 at 60 frames a second gets 60 frames,
          // or one second, and 1 gets 600.
          const int frames = static_cast<int>(std::lround(10 * elasticity * rate));
          for (int frame = 0; frame <= frames; ++frame) {
            // Moves the clock by hand in order to choose the length of a frame.
            clock_.Advance(std::chrono::nanoseconds(1'000'000'000 / rate));
            GetEngine().Step();
          }
          // Exactly zero, not nearly: a spring that stopped one float step short would fail here.
          EXPECT_EQ(content.GetAnchoredPosition()[axis] - end, 0);
          EXPECT_EQ(view.GetVelocity()[axis], 0);
        }
      }
    }
  }
}

TEST_F(ScrollRectTest, ContentThatIsCaughtWhileSpringingBackDoesNotJump) {
  ShowView();
  pointer_.Drag(panel_, {0, -300});
  // Catches the content while it is still past the top. The position it has at that moment already
  // includes the elastic resistance; applying that a second time would make it jump.
  pointer_.BeginDrag(panel_, {0, -1});
  const float caught = Y();
  pointer_.MoveBy({0, -1});
  // One more pixel of pull moves it by less than a unit, and it remains well past the end.
  EXPECT_THAT(Y(), AllOf(Lt(caught), Gt(caught - 1), Lt(-20)));
}

// A list that grows at the end where its content's pivot is moves the content, and so may a
// script. The drag goes on from there, and takes no speed from it.
TEST_F(ScrollRectTest, WhatElseMovesTheContentDuringADragIsNoPartOfIt) {
  ShowView("Unrestricted");
  pointer_.BeginDrag(panel_, {0, 1});
  pointer_.MoveBy({0, 100}, 4);
  const float dragged = Y();
  Place("Content").SetAnchoredPosition({0, dragged + 5000});
  pointer_.MoveBy({0, 10});
  // The jump of 5000 is kept and the finger's 10 are added to it. Going back to the place where
  // the drag began would lose the jump.
  EXPECT_NEAR(Y(), dragged + 5010, 0.01);
  pointer_.Release();
  // No more than the finger's own 25 units a frame.
  EXPECT_LT(Get<ScrollRect>().GetVelocity().y, 1500);
}

TEST_F(ScrollRectTest, WheelStopsAtTheEnds) {
  ShowView();
  pointer_.TurnWheel(panel_, {0, -2});
  // Two notches down make 120, so one is worth 60. Five up would lead to 120 - 300 = -180, but the
  // wheel stops at 0 even though the view is elastic.
  EXPECT_EQ(Y(), 120);
  pointer_.TurnWheel(panel_, {0, 5});
  EXPECT_EQ(Y(), 0);
}

TEST_F(ScrollRectTest, NonsenseSettingsLeaveItAtRest) {
  ShowView();
  // The zero and the NaN are accepted and must do no damage later, whereas a velocity or position
  // that is not finite is refused with an error.
  Run(R"(
    view.elasticity, view.decelerationRate = 0, 0 / 0
    expect_error("finite", function() view.velocity = {0, 1 / 0} end)
    expect_error("finite", function() view.verticalNormalizedPosition = 0 / 0 end))");
  // Content smaller than the view has no travel, so the flick must not move it, and its normalized
  // position has to be 0 rather than the result of a division by zero.
  Place("Content").SetSizeDelta({0, 0});
  pointer_.Flick(panel_, {0, 80});
  Step(2);
  EXPECT_EQ(Y(), 0);
  Run("expect(view.verticalNormalizedPosition, 0)");

  pointer_.BeginDrag(panel_, {0, 1});
  // The content disappears in the middle of a drag; the move and the release that follow only have
  // to get through.
  Scene::DestroyImmediate(Child("Content"));
  pointer_.MoveBy({0, 20});
  pointer_.Release();
}

class PageSnapperTest : public PanelTest {
 protected:
  PageSnapperTest() {
    // Three pages in a view 400 wide, which come to rest at 0, -400 and -800. The button lies
    // above the view, so clicking it never touches the scrolling area.
    Show(R"({
      "components": {"Transform": {"sizeDelta": [400, 300]}, "Image": {},
        "ScrollRect": {"content": "Content", "vertical": false},
        "PageSnapper": {"nextButton": "Next"}},
      "children": [
        {"name": "Content", "components": {"Transform": {
           "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]}},
         "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]},
        {"name": "Next", "components": {"Transform": {"anchoredPosition": [0, 300]},
                                        "Image": {}, "Button": {}}}]})");
  }

  float RestingPlace() {
    StepSeconds(2);
    return Place("Content").GetAnchoredPosition().x;
  }
};

TEST_F(PageSnapperTest, RestsOnTheNearestPageOrTheNextAfterAFlick) {
  std::vector<int> pages;
  Get<PageSnapper>().onPageChanged.AddListener([&](int page) { pages.push_back(page); });

  // 190 is less than half a page and falls back, 210 is more and goes on. A flick of only 60 turns
  // the page because of its speed.
  pointer_.Drag(panel_, {-190, 0});
  EXPECT_EQ(RestingPlace(), 0);
  pointer_.Drag(panel_, {-210, 0});
  EXPECT_EQ(RestingPlace(), -400);
  for (int flick = 0; flick < 2; ++flick) {
    pointer_.Flick(panel_, {-60, 0});
    // The second flick finds no further page and stays on the last.
    EXPECT_EQ(RestingPlace(), -800);
  }
  // Each of the four gestures is reported, even those that end on the page where they began.
  EXPECT_THAT(pages, testing::ElementsAre(0, 1, 2, 2));
}

TEST_F(PageSnapperTest, KeepsItsPageThroughAResizeAndStartsOverWhenEnabled) {
  // The second click comes without waiting for the first page to come to rest, and must still lead
  // on to the third page.
  pointer_.Click(Child("Next"));
  pointer_.Click(Child("Next"));
  EXPECT_EQ(RestingPlace(), -800);
  EXPECT_FALSE(Get<Button>("Next").GetInteractable());

  panel_->GetTransform().SetSizeDelta({500, 300});
  // The page is kept, not the position: page 2 at a width of 500 lies at -1000.
  EXPECT_EQ(RestingPlace(), -1000);

  panel_->SetActive(false);
  panel_->SetActive(true);
  // Enabling goes back to the first page, which makes the next button usable again.
  EXPECT_EQ(RestingPlace(), 0);
  EXPECT_TRUE(Get<Button>("Next").GetInteractable());
}

}  // namespace
}  // namespace rivelane
