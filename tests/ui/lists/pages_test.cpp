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
    Run(R"(
      strip = panel:GetComponent(Engine.PageSnapper)
      for page = 0, 4 do Engine.GameObject("Page" .. page, panel.transform:Find("Content")) end
      if strip.Refresh then strip:Refresh() end)");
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

TEST_F(PagesTest, CashGameStripTurnsAPageOnlyForAShortSidewaysSwipe) {
  ShowStrip("CashGameScrollSnap");
  pointer_.Drag(panel_, {-60, 0});
  EXPECT_EQ(RestingPlace(), -200);
  pointer_.Drag(panel_, {-250, 0});
  EXPECT_NEAR(RestingPlace(), -450, 0.01);
  pointer_.Drag(panel_, {20, 90});
  EXPECT_NEAR(RestingPlace(), -430, 0.01);
  pointer_.Drag(panel_, {20, 0});
  EXPECT_EQ(RestingPlace(), -200);

  Run("strip:GoToPage(4)");
  RestingPlace();
  pointer_.Drag(panel_, {-150, 0});
  EXPECT_EQ(RestingPlace(), -800);
  EXPECT_TRUE(Child("Previous").IsActiveSelf());
  EXPECT_FALSE(Child("Next").IsActiveSelf());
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
