/*
 * Drives a recycling list through scripts and a simulated pointer, and checks which cells exist,
 * where they lie and which hooks they call. The view is 400 long and cells are 100 with gaps of
 * 10, unless a test changes this, so item i begins at i * 110; most expected positions follow from
 * that. UpdateItemCount comes before a scroll, since it makes the cells. Cells beyond the items
 * stay hidden but still count as children of the content.
 */
#include "ui/lists/list_fixture.h"

namespace rivelane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using InfinityScrollTest = ListTest;

// The padding is left 1, right 2, top 3 and bottom 4. A vertical list has cells 400 - 1 - 2 = 397
// wide, the first at y = 400 - 3 - 100 = 297, or at 4 when reversed. A horizontal one has cells
// 400 - 3 - 4 = 393 high, the first at x = 1, or at 400 - 2 - 100 = 298.
TEST_F(InfinityScrollTest, IsDraggedAndRecyclesInAllFourDirections) {
  const struct {
    bool horizontal;
    bool reverse;
    Vector2 onward;
    Rect first;
  } kCases[] = {{false, false, {0, 1}, {1, 297, 397, 100}},
                {false, true, {0, -1}, {1, 4, 397, 100}},
                {true, false, {-1, 0}, {1, 4, 100, 393}},
                {true, true, {1, 0}, {298, 4, 100, 393}}};
  for (const auto& [horizontal, reverse, onward, first] : kCases) {
    SCOPED_TRACE(fmt::format("horizontal {}, reverse {}", horizontal, reverse));
    ShowList(horizontal, reverse);
    const auto expect_first = [&, first = first](int index) {
      EXPECT_THAT(BoundsOf(index).Min(), IsAt(first.x, first.y));
      EXPECT_THAT(BoundsOf(index).Max(), IsAt(first.Max().x, first.Max().y));
    };
    Run("list.contentPadding = {1, 2, 3, 4}; list:UpdateItemCount(50)");
    expect_first(0);

    // Ten items of 110 each, so item 10 lies exactly where item 0 was.
    pointer_.Drag(panel_, onward * 1100.0F);
    expect_first(10);
    EXPECT_THAT(Shown(), testing::AllOf(testing::Contains(13), testing::SizeIs(testing::Le(6))));

    // More items, at the end.
    Run("list:UpdateItemCount(5000)");
    Step();
    expect_first(10);

    // This goes 200 past the start, and the second that follows lets the list spring back.
    pointer_.Drag(panel_, onward * -1300.0F);
    StepSeconds(1);
    expect_first(0);
    EXPECT_THAT(Shown(), testing::IsSupersetOf({0, 1, 2, 3}));
  }
}

// Slow drags land the view's edges on the cells' edges, again and again.
TEST_F(InfinityScrollTest, DragsForthAndBackKeepNoMoreCellsThanTheViewNeeds) {
  // A view of 400 meets at most five cells of 100 with their gaps of 10.
  constexpr std::size_t kNeeded = 5;
  constexpr float kPitch = 110;
  const struct {
    bool horizontal;
    bool reverse;
    Vector2 onward;
  } kCases[] = {
      {false, false, {0, 1}}, {false, true, {0, -1}}, {true, false, {-1, 0}}, {true, true, {1, 0}}};
  for (const auto& [horizontal, reverse, onward] : kCases) {
    // Steps of 1 pass through every alignment of the edges, while steps of 110 land on the same
    // one each time.
    for (const float step : {1.0F, kPitch}) {
      SCOPED_TRACE(
          fmt::format("horizontal {}, reverse {}, steps of {}", horizontal, reverse, step));
      ShowList(horizontal, reverse);
      Run("list:UpdateItemCount(1000)");
      pointer_.BeginDrag(panel_, onward);
      // At 40, 150, 260 … the view's tail meets the head of a cell: 400 is 3 × 110 + 70.
      const auto phase = [&] {
        // The edge can be negative, and fmod keeps the sign: -30 stays -30, and adding 110 before
        // the second fmod gives 80.
        return std::fmod(std::fmod(List().ActiveHeadEdge(), kPitch) + kPitch, kPitch);
      };
      // The extra 110 keeps the move forward whatever the phase is. From a phase of 30 it moves
      // 120, to 150, which is 40 again.
      pointer_.MoveBy(onward * (kPitch + 40 - phase()));
      ASSERT_NEAR(phase(), 40, 0.01);
      std::size_t most = 0;
      for (const float way : {1.0F, -1.0F, 1.0F, -1.0F}) {
        for (int moved = 0; moved < 660 / step; ++moved) {
          // The children are counted after every step, because a spare cell could appear and
          // vanish within one way. The four ways cancel out, so item 0 is in view at the end.
          pointer_.MoveBy(onward * way * step);
          most = std::max(most, static_cast<std::size_t>(Place("Content").GetChildCount()));
        }
      }
      pointer_.Release();
      EXPECT_LE(most, kNeeded);
      EXPECT_THAT(Shown(), testing::Contains(0));
    }
  }
}

TEST_F(InfinityScrollTest, HooksRunInOrderAndOnlyForItems) {
  ShowList();
  // A cell has index -1 when it is created and gets its item afterwards. Item 0 is 150 long, and
  // item 1 falls back to 100 because its size is no number. They end at 260, so two hidden cells
  // are needed to pass 400, and those call no other hook. Item 1 lies at y = 400 - 150 - 10 - 100
  // = 140.
  Run(R"(
    local steps = {}
    local function note(step)
      return function(cell) steps[#steps + 1] = step .. cell.DataIndex end
    end
    list.OnCreatedCellFunc, list.PreUpdateCellFunc = note("new"), note("pre")
    list.UpdatedCellFunc = note("done")
    list.GetCellSizeFunc = function(index) return index == 0 and 150 or "no number" end
    list.OnScrolledFunc = function(y) scrolled = y end
    list:UpdateItemCount(2)
    -- Hidden cells of the default size fill the rest of the view.
    expect(steps, {"new-1", "pre0", "done0", "new-1", "pre1", "done1", "new-1", "new-1"})
    expect(list.ScrollRect.content.rect.height, 400)

    local cell = list.Cells[2]
    cell.Data = {frames = 0}
    cell.OnUpdate = function(self) self.Data.frames = self.Data.frames + 1 end)");
  EXPECT_THAT(Shown(), ElementsAre(0, 1));
  EXPECT_EQ(BoundsOf(1), (Rect{0, 140, 400, 100}));

  Step(3);
  // Two items fit the view, so more are needed before a drag can scroll by the full 70.
  Run("expect(list.Cells[2].Data.frames, 3); list:UpdateItemCount(20)");
  pointer_.Drag(panel_, {0, 70});
  Run("expect_near(scrolled, 70)");
}

TEST_F(InfinityScrollTest, OnlyTheFirstCountAndZeroStartItOver) {
  ShowList();
  Run("list:UpdateItemCount(50)");
  pointer_.Drag(panel_, {0, 2000});
  const auto cells = List().Cells();
  Run("list:UpdateItemCount(40)");
  // The same cells in the same place: a new count alone does not rebuild the list.
  EXPECT_EQ(List().Cells(), cells);
  EXPECT_NEAR(Y(), 2000, 0.01);

  // What is left fits the view, and comes back into it.
  Run("list:UpdateItemCount(2)");
  StepSeconds(2);
  EXPECT_THAT(Shown(), ElementsAre(0, 1));

  Run("list:UpdateItemCount(50)");
  pointer_.Drag(panel_, {0, 2000});
  Run("list:UpdateContentSize()");
  Step();
  EXPECT_THAT(Shown(), testing::IsSupersetOf({0, 1, 2, 3}));

  Run("list:UpdateItemCount(0)");
  Step();
  // The Ref of a destroyed cell turns empty, which shows that a count of zero does discard the old
  // cells.
  EXPECT_FALSE(cells.front());
  EXPECT_THAT(Shown(), IsEmpty());
  // Hidden, of the default size, and as many as cover the view.
  EXPECT_EQ(Place("Content").GetChildCount(), 4);
}

TEST_F(InfinityScrollTest, SelectAndGoToMoveOnlyAVerticalList) {
  ShowList();
  // The offset of an item is the end of the one before it, without the gap: 2 * 110 - 10 = 210. An
  // index below 0 gives 0, and 99 is taken as the last item, 49 * 110 - 10 = 5380.
  Run(R"(
    list:UpdateItemCount(50)
    expect({list:GetOffset(-1), list:GetOffset(1), list:GetOffset(2), list:GetOffset(99)},
           {0, 100, 210, 5380})
    list:Select(3))");
  EXPECT_EQ(Y(), 270);
  Run("list:StartCoroutine(list:Select(3, 0.5))");
  Step(14);
  // Half of the 0.5 s has gone by, so the content is midway between 270 and 220.
  EXPECT_NEAR(Y(), 245, 0.1);
  StepSeconds(0.5);
  EXPECT_EQ(Y(), 220);

  Run("list:StartCoroutine(list:GoTo(3300, 0))");
  EXPECT_EQ(Y(), 3300);
  Step();
  // 3300 is 30 * 110, so item 30 touches the top of the view at y = 400 - 100 = 300.
  EXPECT_EQ(BoundsOf(30).y, 300);

  // In a horizontal list both calls are accepted and leave the content where it is.
  ShowList(true);
  Run("list:UpdateItemCount(50); list:Select(9); list:StartCoroutine(list:GoTo(500, 0.1))");
  StepSeconds(0.2);
  EXPECT_THAT(Place("Content").GetAnchoredPosition(), IsAt(0, 0));
}

TEST_F(InfinityScrollTest, LeavesNoGapOnTheWayBackFromAJump) {
  ShowList();
  // Four cells cover the view at the start, and again at item 20; just before it, five are needed.
  Run("list:UpdateItemCount(50) list.ScrollRect.content.anchoredPosition = {0, 2200}");
  Step(2);
  EXPECT_THAT(Shown(), ElementsAre(20, 21, 22, 23));

  Run("list.ScrollRect.content.anchoredPosition = {0, 2150}");
  Step(2);
  ASSERT_THAT(Shown(), ElementsAre(19, 20, 21, 22, 23));
  // Item 19 begins at 2090, 60 before the view's start at 2150, so it lies at 400 - 100 + 60 =
  // 360.
  EXPECT_THAT(BoundsOf(19).Min(), IsAt(0, 360));
}

TEST_F(InfinityScrollTest, ANewCountInTheFrameOfAJumpMakesNoCellsForTheStretchBetween) {
  ShowList();
  // The cells still belong to the start when the second count comes, while the content is already
  // at item 3000. Extending them from one place to the other would create thousands.
  Run("list:UpdateItemCount(5000) list:Select(3000) list:UpdateItemCount(5001)");
  EXPECT_THAT(Shown(), testing::AllOf(testing::Contains(3000), testing::SizeIs(testing::Le(6))));
}

TEST_F(InfinityScrollTest, SmallStepsThroughAMillionItemsCreateNothing) {
  ShowList();
  Run("list:UpdateItemCount(1000000)");
  pointer_.BeginDrag(panel_, {0, 1});
  // Two items' worth of scrolling comes first, so that the list has made all the cells it needs
  // before the objects are counted.
  pointer_.MoveBy({0, 220}, 110);
  const auto objects = Scene::CountObjects();
  pointer_.MoveBy({0, 880}, 440);
  EXPECT_EQ(Scene::CountObjects(), objects);
  EXPECT_EQ(Shown().front(), 10);
}

TEST_F(InfinityScrollTest, CellsHiddenByTheirGroupTakeNoPointer) {
  ShowList();
  // With useCanvasGroup a hidden cell stays active at alpha 0, so its Image could still catch a
  // ray. The second ray is 100 lower, past the one visible cell, and has to reach the panel
  // behind.
  Run(R"(
    list.useCanvasGroup = true
    list.OnCreatedCellFunc = function(cell) cell.gameObject:AddComponent(Engine.Image) end
    list:UpdateItemCount(1)
    expect(list.Cells[2].gameObject.activeSelf, true)
    expect(list.Cells[2]:GetComponent(Engine.CanvasGroup).alpha, 0)
    expect(Engine.Screen.Raycast({360, 800}).gameObject, list.Cells[1].gameObject)
    expect(Engine.Screen.Raycast({360, 700}).gameObject, panel))");
}

TEST_F(InfinityScrollTest, RefusesWhatWouldNeverFillTheView) {
  ShowList();
  Run(R"(
    expect_error("not -1", list.UpdateItemCount, list, -1)
    for _, size in ipairs{-10, -50, 0 / 0, 1 / 0} do
      list.defaultCellSize = size
      expect_error("positive and finite", list.UpdateItemCount, list, 5)
    end
    list.defaultCellSize, list.spacing = 100, -200
    expect_error("positive and finite", list.UpdateItemCount, list, 0)

    list.defaultCellSize, list.spacing = 100, 10
    list:UpdateItemCount(5)
    list:StartCoroutine(list:GoTo(1e12, 0)))");
  StepSeconds(3);
  EXPECT_THAT(Shown(), testing::Contains(4));

  // The script that waits on the glide hears why it failed.
  Run(R"(
    Ostrand.App.StartCoroutine(function()
      glided = {pcall(coroutine.yield, list:GoTo(0 / 0, 1))}
    end))");
  ASSERT_TRUE(StepUntil("glided"));
  Run("expect(glided[1], false) assert(glided[2]:find('finite'), glided[2])");
  EXPECT_THAT(TakeLogged(LogType::Exception), testing::IsEmpty());
}

TEST_F(InfinityScrollTest, AnyHookMayReloadOrDestroyItsListDuringAScroll) {
  for (const char* hook : {"OnCreatedCellFunc", "PreUpdateCellFunc", "UpdatedCellFunc",
                           "GetCellSizeFunc", "OnScrolledFunc"}) {
    for (const char* deed :
         {"list:Reload()", "list:UpdateItemCount(1)", "Engine.Object.DestroyImmediate(panel)"}) {
      SCOPED_TRACE(fmt::format("{}: {}", hook, deed));
      ShowList();
      Run(fmt::format("list:UpdateItemCount(50); list.{} = function() {} end", hook, deed));
      pointer_.Drag(panel_, {0, 400});
      EXPECT_THAT(TakeLogged(LogType::Exception), IsEmpty());
      // The third deed destroys the panel, and then no list is left to inspect.
      if (!panel_) continue;

      // The hook is removed first, or it would change the list again during the checks.
      Run(fmt::format("list.{} = nil", hook));
      StepSeconds(1);
      const auto cells = List().Cells();
      for (std::size_t i = 1; i < cells.size(); ++i) {
        // Whatever the hook did, the cells must still follow each other by index, with a gap of 10
        // between neighbours.
        EXPECT_EQ(cells[i]->DataIndex(), cells[i - 1]->DataIndex() + 1);
        EXPECT_NEAR(cells[i]->Top(), cells[i - 1]->Bottom() - 10, 0.01);
      }
      EXPECT_FALSE(Shown().empty());
    }
  }
}

TEST_F(InfinityScrollTest, AHookThatDestroysItsListIsTheLastOneCalled) {
  for (const char* deed : {"list:UpdateItemCount(40)", "list:Reload()"}) {
    SCOPED_TRACE(deed);
    ShowList();
    // All five hooks are one function that destroys the panel on its first call, so a second call
    // from any of them would raise the count. The {} in the script is where the deed is put in.
    Run(fmt::format(R"(
      list:UpdateItemCount(50)
      calls = 0
      local function hook()
        calls = calls + 1
        if calls == 1 then Engine.Object.DestroyImmediate(panel) end
      end
      list.OnCreatedCellFunc, list.PreUpdateCellFunc, list.UpdatedCellFunc = hook, hook, hook
      list.GetCellSizeFunc, list.OnScrolledFunc = hook, hook
      {}
      expect(calls, 1))",
                    deed));
    Step();
    EXPECT_THAT(TakeLogged(LogType::Exception), IsEmpty());
  }
}

TEST_F(InfinityScrollTest, HookThatFailsIsReportedAndTheStepGoesOn) {
  ShowList();
  // The hook fails once for each of the two items. Each failure goes to LogError, and both cells
  // are still shown.
  Run(R"(
    local reports = 0
    function LogError() reports = reports + 1 end
    list.PreUpdateCellFunc = function() error("no such table") end
    list:UpdateItemCount(2)
    expect(reports, 2))");
  EXPECT_THAT(Shown(), ElementsAre(0, 1));
}

TEST_F(InfinityScrollTest, ScriptsReachTheEasingFunctions) {
  // Cubic.InOut(0.25) is 4 * 0.25 cubed = 0.0625. An input of 2 is held at the end of the curve
  // and gives 1.
  Run(R"(
    expect_near({Easing.Cubic.InOut(0.25), Easing.Cubic.InOut(2), Easing.Quadratic.In(0.5),
                 Easing.Quadratic.Out(0.5), Easing.Lerp(10, 20, 0.3)},
                {0.0625, 1, 0.25, 0.75, 13}))");
}

}  // namespace
}  // namespace rivelane
