#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "support/panel_test.h"
#include "ui/lists/indicator_component.h"
#include "ui/lists/lobby_scroll_snap.h"

namespace rivelane {
namespace {

class PagesTest : public PanelTest {
 protected:
  // A strip of five pages, with its buttons above it and four dots.
  void ShowStrip(std::string_view snapper, float page_step = 1) {
    WriteResource("Strip.json", R"({
      "components": {"Transform": {"sizeDelta": [600, 300]}, "Image": {},
        "ScrollRect": {"content": "Content", "vertical": false, "onValueChanged": [
          {"target": "Dots", "component": "IndicatorComponent", "method": "OnScrollRectChanged"}]}},
      "children": [
        {"name": "Content", "components": {"Transform": {
          "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]}}},
        {"name": "Previous", "components": {"Button": {}}},
        {"name": "Next", "components": {"Button": {"onClick": [
          {"target": "../Dots", "component": "IndicatorComponent", "method": "OnInitialize",
           "argument": 4}]}}},
        {"name": "Dots", "children": [{"name": "Lit"}, {"name": "Dot"}],
         "components": {"IndicatorComponent": {
           "_scrollRect": "..", "_trHighlightDot": "Lit", "_trNormalDot": "Dot"}}}]})");
    Show(fmt::format(R"({{"template": "Strip", "components": {{"{}": {{
      "pageStep": {}, "previousButton": "Previous", "nextButton": "Next"}}}}}})",
                     snapper, page_step));
    // A lobby strip reads its pages when told; the plain one as they are added.
    Run(fmt::format(R"(
      strip, lobby = panel:GetComponent(Engine.PageSnapper), {}
      for page = 0, 4 do
        local object = Engine.GameObject("Page" .. page, panel.transform:Find("Content"))
        if not lobby then strip:AddPage(object) end
      end
      if lobby then strip:Refresh() end)",
                    snapper != "PageSnapper"));
    Step();
  }

  float RestingPlace() {
    StepSeconds(3);
    return Place("Content").GetAnchoredPosition().x;
  }
};

TEST_F(PagesTest, EachStripLaysItsPagesOutInItsOwnWay) {
  const struct {
    const char* snapper;
    float page_step;
    Vector2 size;
    float step;
  } kCases[] = {{"CashGameScrollSnap", 3, {200, 140}, 200},
                {"SitandGoScrollSnap", 2, {560, 300}, 1120},
                {"SitandGoScrollSnap", 0, {560, 300}, 1680}};
  for (const auto& [snapper, page_step, size, step] : kCases) {
    ShowStrip(snapper, page_step);
    EXPECT_EQ(Place("Content/Page3").GetRect().Size(), size);
    EXPECT_THAT(Place("Content/Page3").GetAnchoredPosition(), IsAt(3 * step, 0));
    EXPECT_THAT(Place("Content").GetOffsetMax(), IsAt(4 * step, 0));
    EXPECT_FALSE(Child("Previous").IsActiveSelf());
    EXPECT_TRUE(Child("Next").IsActiveSelf());
  }
}

// Pages are 200 apart, and the last of the five rests at -800, with the end of the strip at the
// view's right edge. Each dot stands for a page.
TEST_F(PagesTest, CashGameStripTurnsOnePageForAShortSwipeAndIsOnThePageItComesToRestOn) {
  constexpr int kSlow = 0;  // Frames: it rests before letting go.
  constexpr int kQuick = 4;
  constexpr std::optional<float> kCoasting;  // Wherever its speed takes it.
  const struct {
    int start;
    Vector2 way;
    int frames;
    int page;
    std::optional<float> place;
  } kSwipes[] = {
      // Under 200 units along the strip, quick or slow, a swipe turns one page.
      {0, {-99, 0}, kSlow, 1, -200},
      {0, {-101, 0}, kSlow, 1, -200},
      {0, {-150, 0}, kQuick, 1, -200},
      {0, {-199, 0}, kSlow, 1, -200},
      {2, {-150, 0}, kQuick, 3, -600},
      {3, {-150, 0}, kSlow, 4, -800},
      {4, {99, 0}, kSlow, 3, -600},
      {4, {101, 0}, kSlow, 3, -600},
      {2, {150, 0}, kQuick, 1, -200},
      {3, {199, 0}, kSlow, 2, -400},
      // Not beyond the ends.
      {0, {150, 0}, kQuick, 0, 0},
      {4, {-150, 0}, kQuick, 4, -800},
      {4, {-150, 0}, kSlow, 4, -800},
      // Any other drag leaves the strip where it coasts to.
      {1, {-250, 0}, kSlow, 2, -450},
      {2, {20, 90}, kSlow, 2, -380},
      {0, {-250, 0}, kQuick, 4, -800},
      {4, {300, 0}, kQuick, 0, 0},
      {0, {-300, 0}, 30, 3, kCoasting},
      {0, {-250, 0}, 40, 2, kCoasting},
  };
  ShowStrip("CashGameScrollSnap");
  Get<IndicatorComponent>("Dots").OnInitialize(5);
  for (const auto& [start, way, frames, page, place] : kSwipes) {
    SCOPED_TRACE(fmt::format("from page {} by {} in {} frames", start, way.x, frames));
    Run(fmt::format("strip:GoToPage({})", start));
    RestingPlace();
    pointer_.Press(panel_);
    pointer_.MoveBy(way, frames == kSlow ? 8 : frames);
    if (frames == kSlow) pointer_.MoveBy({0, 0}, 12);
    pointer_.Release();

    const float rest = RestingPlace();
    if (place) {
      EXPECT_NEAR(rest, *place, 0.01);
    }
    EXPECT_EQ(std::lround(-rest / CashGameScrollSnap::iItemWidth), page) << rest;
    EXPECT_EQ(Run("return strip.currentPage").As<int>(), page);
    EXPECT_EQ(Place("Dots/Lit").GetSiblingIndex(), page);
    EXPECT_EQ(Child("Previous").IsActiveSelf(), page > 0);
    EXPECT_EQ(Child("Next").IsActiveSelf(), page < 4);
  }

  // The buttons turn from the page that it came to rest on.
  Get<Button>("Previous").Press();
  EXPECT_EQ(RestingPlace(), -200);
}

// The drag begins and ends within the frames of the flick, all of them shorter than a page.
TEST_F(PagesTest, QuickFlickTurnsOnePageTheWayTheFingerMovedHoweverFewFramesItSpans) {
  for (const char* snapper : {"PageSnapper", "CashGameScrollSnap", "SitandGoScrollSnap"}) {
    ShowStrip(snapper);
    const float width = Run("return strip.pageWidth").As<float>();
    for (const int start : {1, 2, 3}) {
      for (const float way : {-60.0F, -150.0F, 60.0F, 150.0F}) {
        for (const int frames : {1, 2}) {
          SCOPED_TRACE(
              fmt::format("{} from page {} by {} in {} frames", snapper, start, way, frames));
          Run(fmt::format("strip:GoToPage({})", start));
          RestingPlace();
          pointer_.Swipe(panel_, {way, 0}, frames);
          const int page = start + (way < 0 ? 1 : -1);
          EXPECT_NEAR(RestingPlace(), -width * static_cast<float>(page), 0.01);
          EXPECT_EQ(Run("return strip.currentPage").As<int>(), page);
        }
      }
    }
  }
}

// The view's spring pulls the content back while the strip glides it to the page; neither may
// leave it moving once it is there.
TEST_F(PagesTest, PullPastEitherEndRestsExactlyOnTheEndPageBeforeItIsTold) {
  for (const char* snapper : {"PageSnapper", "SitandGoScrollSnap", "CashGameScrollSnap"}) {
    ShowStrip(snapper);
    const float width = Run("return strip.pageWidth").As<float>();
    std::optional<float> told_at;  // Where it was when told of its page.
    Get<PageSnapper>().onPageChanged.AddListener(
        [&](int) { told_at = Place("Content").GetAnchoredPosition().x; });
    for (const auto& [start, way] :
         {std::pair(0, 60.0F), {0, 150.0F}, {0, 400.0F}, {4, -60.0F}, {4, -150.0F}, {4, -400.0F}}) {
      for (const int frames : {2, 8}) {
        SCOPED_TRACE(
            fmt::format("{} from page {} by {} in {} frames", snapper, start, way, frames));
        Run(fmt::format("strip:GoToPage({})", start));
        RestingPlace();
        told_at.reset();
        pointer_.Swipe(panel_, {way, 0}, frames);
        const float place = -width * static_cast<float>(start);
        EXPECT_EQ(RestingPlace(), place);
        EXPECT_EQ(Get<ScrollRect>().GetVelocity().x, 0);
        EXPECT_EQ(Run("return strip.currentPage").As<int>(), start);
        if (told_at) {
          EXPECT_EQ(*told_at, place);
        }
      }
    }
  }
}

TEST_F(PagesTest, SitAndGoStripSnapsAndKeepsItsPageWhenEnabledAgain) {
  ShowStrip("SitandGoScrollSnap");
  pointer_.Drag(panel_, {-300, 0});
  EXPECT_EQ(RestingPlace(), -560);
  panel_->SetActive(false);
  panel_->SetActive(true);
  EXPECT_EQ(RestingPlace(), -560);
}

TEST_F(PagesTest, IndicatorHasADotForEachPageAndItsHighlightFollowsTheView) {
  ShowStrip("CashGameScrollSnap");
  auto& indicator = Get<IndicatorComponent>("Dots");
  for (const int count : {5, 2, 1}) {
    indicator.OnInitialize(count);
    EXPECT_EQ(Child("Dots").IsActiveSelf() ? Place("Dots").GetChildCount() : 1, count);
  }

  Get<Button>("Next").Press();
  RestingPlace();
  for (const auto& [position, place] : {std::pair(0.0F, 0), {0.3F, 1}, {0.5F, 2}, {1.0F, 3}}) {
    Get<ScrollRect>().SetHorizontalNormalizedPosition(position);
    Step();
    EXPECT_EQ(Place("Dots/Lit").GetSiblingIndex(), place);
  }

  // Made again while the view shows a later page, it lights that page's dot at once.
  indicator.OnInitialize(2);
  Run("strip:GoToPage(3)");
  RestingPlace();
  indicator.OnInitialize(5);
  EXPECT_EQ(Place("Dots/Lit").GetSiblingIndex(), 3);

  indicator._trNormalDot = nullptr;
  indicator.OnInitialize(3);
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("OnInitialize - _trNormalDot is null"));
}

TEST_F(PagesTest, NavigationBarsHighlightMovesATabForEachPage) {
  ShowStrip("SitandGoScrollSnap");
  Run(R"(
    local bar = Engine.GameObject("Bar", panel.transform)
    bar.transform.sizeDelta = {560, 80}
    Engine.GameObject("Highlight", bar.transform).transform.anchoredPosition = {0, 7}
    strip:StartCoroutine(Ostrand.Lua.NavigationBar_UpdateCursor(strip, bar)))");
  Step(2);
  const Transform& highlight = Place("Bar/Highlight");
  EXPECT_THAT(highlight.GetRect().Size(), IsAt(112, 100));
  EXPECT_THAT(highlight.GetAnchoredPosition(), IsAt(224, 7));

  Run("strip:NextPage()");
  RestingPlace();
  EXPECT_THAT(highlight.GetAnchoredPosition(), IsAt(336, 7));
}

}  // namespace
}  // namespace rivelane
