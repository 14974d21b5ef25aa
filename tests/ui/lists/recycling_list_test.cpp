// A list stays right, and no larger than its view, however it is moved: each frame is checked as
// the player would see it.
#include "ui/lists/list_fixture.h"

namespace rivelane {
namespace {

using testing::IsEmpty;

using RecyclingListTest = ListTest;

double Hundred(int /*index*/) { return 100; }

// Sizes of 1 to 397, in no order, as the script's size hook below gives them.
double Varied(int index) { return (index * 7919 % 397 + 397) % 397 + 1; }
constexpr const char* kVariedHook =
    "list.GetCellSizeFunc = function(i) return (i * 7919 % 397 + 397) % 397 + 1 end";

// A pull past an end leaves the cells that cover the view, and springs back to show the items.
// Hidden cells past the ends are the most at stake where the items do not fill the view.
TEST_F(RecyclingListTest, PullsPastEitherEndKeepOnlyTheCellsTheViewNeeds) {
  const struct {
    int count;
    float elasticity;
  } kCases[] = {{2, 0.1F}, {3, 0.1F}, {3, 1}, {7, 0.1F}};
  for (const ListWay& way : kListWays) {
    for (const auto [count, elasticity] : kCases) {
      SCOPED_TRACE(fmt::format("{}, {} items, elasticity {}", Describe(way), count, elasticity));
      ShowList(way);
      // The cell template is 200 long.
      Run(fmt::format(
          "list.defaultCellSize = 120; list.ScrollRect.elasticity = {}; list:UpdateItemCount({})",
          elasticity, count));
      Watch([](int) { return 120; });
      for (int pull = 0; pull < 10; ++pull) {
        for (const float toward : {1.0F, -1.0F}) {
          finger_.Drag(panel_, way.onward * toward * 600.0F);
          Frame(static_cast<int>(60 * elasticity * 6));
        }
      }
      // A view of 410 with its spacing meets at most five cells of 120 that are 130 apart.
      EXPECT_LE(most_cells_, 5U);
      EXPECT_THAT(watch_faults_, IsEmpty());
    }
  }
}

// The count changes during a drag deep into the list; what is left is shown when it comes to rest.
TEST_F(RecyclingListTest, ACountCutDuringADragComesToRestShown) {
  for (const ListWay& way : kListWays) {
    for (const bool varied : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {} sizes", Describe(way), varied ? "varied" : "even"));
      ShowList(way);
      if (varied) Run(kVariedHook);
      Run("list:UpdateItemCount(500)");
      Watch(varied ? Varied : Hundred);
      finger_.BeginDrag(panel_, way.onward);
      finger_.MoveBy(way.onward * 1600.0F, 8);
      Run("list:UpdateItemCount(30)");
      finger_.MoveBy(way.onward * 20.0F, 2);
      finger_.Release();
      Frame(300);
      EXPECT_EQ(List().GetScrollRect()->GetVelocity(), Vector2(0));
      EXPECT_THAT(watch_faults_, IsEmpty());
    }
  }
}

TEST_F(RecyclingListTest, AFlingOfAnySpeedComesToRestShown) {
  for (const ListWay& way : kListWays) {
    for (const float toward : {1.0F, -1.0F}) {
      SCOPED_TRACE(fmt::format("{}, toward the {}", Describe(way), toward > 0 ? "end" : "start"));
      ShowList(way);
      Run("list:UpdateItemCount(30)");
      Watch(Hundred);
      // Halfway, so that it flies past one end or the other.
      Run(way.horizontal ? "list.ScrollRect.horizontalNormalizedPosition = 0.5"
                         : "list.ScrollRect.verticalNormalizedPosition = 0.5");
      const Vector2 speed = way.onward * toward * 1e6F;
      Run(fmt::format("list.ScrollRect.velocity = {{{}, {}}}", speed.x, speed.y));
      Frame(240);
      EXPECT_THAT(watch_faults_, IsEmpty());
      EXPECT_LE(most_cells_, 6U);
    }
  }
}

// A cut, wherever the view is, leaves it showing what is still there, and so does every way back.
// A cut of more than the view's length left the cells bound to items that are gone.
TEST_F(RecyclingListTest, ACutAtAnyPlaceLeavesTheViewShown) {
  const struct {
    int count;
    int cut;
    float at;  // Of the way to the end.
  } kCases[] = {{10'000, 5'000, 1}, {2'100, 50, 1}, {2'100, 99, 1}, {10'000, 5'000, 0.8F}};
  for (const ListWay& way : kListWays) {
    for (const auto [count, cut, at] : kCases) {
      SCOPED_TRACE(fmt::format("{}, {} cut to {} at {}", Describe(way), count, cut, at));
      ShowList(way);
      const char* axis = way.horizontal ? "horizontal" : "vertical";
      // Normalized positions run up and to the right.
      const bool end_is_one = way.horizontal != way.reverse;
      Run(fmt::format("list:UpdateItemCount({}); list.ScrollRect.{}NormalizedPosition = {}", count,
                      axis, end_is_one ? at : 1 - at));
      Frame(2);
      Watch(Hundred);
      Run(fmt::format("list:UpdateItemCount({})", cut));
      Frame(240);
      EXPECT_FALSE(Shown().empty());
      finger_.Drag(panel_, way.onward * -1000.0F);
      Frame(60);
      Run(fmt::format("list.ScrollRect.{}NormalizedPosition = {}", axis, end_is_one ? 0 : 1));
      Frame(2);
      EXPECT_THAT(Shown(), testing::Contains(0));
      EXPECT_THAT(watch_faults_, IsEmpty());
      EXPECT_LE(most_cells_, 5U);
    }
  }
}

// A size hook may answer only for its items. The cells past the end then take the default size,
// and must not stand in for the items that the view shows.
TEST_F(RecyclingListTest, ACutWithAHookThatAnswersOnlyForItemsLeavesTheViewShown) {
  const struct {
    const char* name;
    double (*size)(int);
    const char* hook;
    std::size_t most_cells;
  } kCases[] = {
      {"sizes of 60", [](int) { return 60.0; }, "return 60", 7},
      // Items as short as 1 unit: a view of 410 with its spacing meets fewer than 38.
      {"varied sizes", Varied, "return (i * 7919 % 397 + 397) % 397 + 1", 38},
  };
  for (const ListWay& way : kListWays) {
    for (const auto& [name, size, hook, most_cells] : kCases) {
      SCOPED_TRACE(fmt::format("{}, {}", Describe(way), name));
      ShowList(way);
      const char* axis = way.horizontal ? "horizontal" : "vertical";
      const int end = way.horizontal != way.reverse ? 1 : 0;
      Run(fmt::format(R"(
        count = 471
        list.GetCellSizeFunc = function(i) if i >= 0 and i < count then {} end end
        list:UpdateItemCount(count)
        list.ScrollRect.{}NormalizedPosition = {})",
                      hook, axis, end));
      Frame(2);
      Watch(size);
      Run("count = 320; list:UpdateItemCount(count)");
      Frame(240);
      EXPECT_FALSE(Shown().empty());
      finger_.Drag(panel_, way.onward * -1000.0F);
      Frame(60);
      EXPECT_THAT(watch_faults_, IsEmpty());
      EXPECT_LE(most_cells_, most_cells);
    }
  }
}

// Far down a long list, each cell is placed from its own index, so rounding does not add up. Near
// the start, where 32-bit numbers still hold whole units, places are exact, whatever the content's
// pivot: the list measures from its own starting edge.
TEST_F(RecyclingListTest, ALongListShowsTheRightItemsAtItsStartMiddleAndEnd) {
  // Within the step of a 32-bit number there: 8 units at 10^8, 16 near the longest list's end.
  const struct {
    int count;
    float size;
    double tolerance;
  } kCases[] = {{1'000'000, 100, 8}, {1'278'000, 200, 16}};
  const Vector2 kPivots[] = {{0, 1}, {0.5F, 0.5F}, {1, 0}};
  for (const ListWay& way : kListWays) {
    for (const Vector2 pivot : kPivots) {
      for (const auto [count, size, tolerance] : kCases) {
        SCOPED_TRACE(fmt::format("{}, pivot ({}, {}), {} items of {}", Describe(way), pivot.x,
                                 pivot.y, count, size));
        ShowList(way, pivot);
        Run(fmt::format("list.defaultCellSize = {}; list:UpdateItemCount({})", size, count));
        const auto sized = [size = size](int) { return size; };
        EXPECT_THAT(Faults(sized, 0.01), IsEmpty()) << "at the start";
        const char* axis = way.horizontal ? "horizontal" : "vertical";
        // Normalized positions run up and to the right.
        const bool end_is_one = way.horizontal != way.reverse;
        for (const float at : {0.5F, end_is_one ? 1.0F : 0.0F}) {
          Run(fmt::format("list.ScrollRect.{}NormalizedPosition = {}", axis, at));
          Frame(2);
          EXPECT_THAT(Faults(sized, tolerance), IsEmpty()) << "at " << at;
          EXPECT_FALSE(Shown().empty());
        }
      }
    }
  }
}

TEST_F(RecyclingListTest, RefusesAListTooLongToPlaceItsCells) {
  ShowList();
  Run(R"(
    list:UpdateItemCount(20)
    expect_error("at most 268435456 units long", list.UpdateItemCount, list, 3000000)
    expect_error("at most", list.UpdateItemCount, list, 10000000)
    expect(list.CellDataCount, 20)
    -- Ten of these, with their gaps, are just shorter.
    list.defaultCellSize = 26843500
    list:UpdateItemCount(10))");
}

// Mirrored for a list that hangs from its bottom: the item selected is the one in the view.
TEST_F(RecyclingListTest, SelectShowsTheItemOnAListOfEitherWay) {
  for (const bool reverse : {false, true}) {
    SCOPED_TRACE(fmt::format("reverse {}", reverse));
    ShowList(false, reverse);
    // From the view's head edge.
    const auto head_of = [&](int index) {
      const Rect bounds = BoundsOf(index);
      return reverse ? bounds.y : kView - bounds.Max().y;
    };
    Run("list:UpdateItemCount(1000); list:Select(50)");
    Frame();
    // Half of the item before it shows.
    EXPECT_NEAR(head_of(50), 60, 0.01);
    EXPECT_EQ(Shown().front(), 49);

    Run("list:StartCoroutine(list:Select(50, 0.5))");
    Frame(40);
    EXPECT_NEAR(head_of(50), 110, 0.01);
    Run("list:StartCoroutine(list:GoTo(3300, 0))");
    Frame();
    EXPECT_NEAR(head_of(30), 0, 0.01);
  }
}

// The item selected is in the view whatever the sizes of the items around it, and past a padding.
// Of the item before it, half shows, or all of it after a glide, unless that would hide this one.
TEST_F(RecyclingListTest, SelectShowsTheItemWhateverTheSizesAndPadding) {
  const struct {
    const char* name;
    const char* setup;
    float head;        // From the view's head, after Select(10).
    float glide_head;  // After Select(10, 0.2).
  } kCases[] = {
      {"row 10 of 900", "list.GetCellSizeFunc = function(i) return i == 10 and 900 or 100 end", 60,
       110},
      {"a padding of 300", "list.contentPadding = {0, 0, 300, 300}", 60, 110},
      // Half of that would fill the view.
      {"row 9 of 900", "list.GetCellSizeFunc = function(i) return i == 9 and 900 or 100 end", 200,
       200},
  };
  for (const bool reverse : {false, true}) {
    for (const auto& [name, setup, head, glide_head] : kCases) {
      SCOPED_TRACE(fmt::format("reverse {}, {}", reverse, name));
      ShowList(false, reverse);
      const auto head_of = [&](int index) {
        if (!List().GetCellTransform(index)) return std::nanf("no cell");
        const Rect bounds = BoundsOf(index);
        return reverse ? bounds.y : kView - bounds.Max().y;
      };
      Run(fmt::format("{}; list:UpdateItemCount(1000); list:Select(10)", setup));
      Frame();
      EXPECT_NEAR(head_of(10), head, 0.01);
      Run("list:StartCoroutine(list:GoTo(0, 0))");
      Frame();
      Run("list:StartCoroutine(list:Select(10, 0.2))");
      Frame(20);
      EXPECT_NEAR(head_of(10), glide_head, 0.01);
    }
  }
}

// A far jump binds only the cells that the view needs: hooks run for the rows shown, not for every
// row skipped, and the sizes of those come from what the list keeps.
TEST_F(RecyclingListTest, AFarJumpRunsTheHooksOnlyForTheRowsShown) {
  // A frame binds at most the cells of the view it comes to, and of the one it leaves.
  constexpr int kMostCalls = 10;
  for (const ListWay& way : kListWays) {
    SCOPED_TRACE(Describe(way));
    ShowList(way);
    Run(R"(
      calls = {updated = 0, sized = 0}
      list.UpdatedCellFunc = function() calls.updated = calls.updated + 1 end
      list.GetCellSizeFunc = function() calls.sized = calls.sized + 1 return 100 end
      list:UpdateItemCount(1000000)
      calls = {updated = 0, sized = 0})");
    // Within the step of a 32-bit number near the end.
    Watch(Hundred, 8);
    const auto expect_few_calls = [&](const std::string& when) {
      Run(fmt::format(R"(
        local made = calls
        calls = {{updated = 0, sized = 0}}
        assert(made.updated <= {0} and made.sized <= {0},
               ("{1}: %d updated, %d sized"):format(made.updated, made.sized)))",
                      kMostCalls, when));
    };
    const char* axis = way.horizontal ? "horizontal" : "vertical";
    for (const float at : {0.5F, 0.0F, 1.0F}) {
      Run(fmt::format("list.ScrollRect.{}NormalizedPosition = {}", axis, at));
      Frame();
      expect_few_calls(fmt::format("jumping to {}", at));
    }
    if (way.horizontal) continue;
    Run("list:Select(500000)");
    expect_few_calls("selecting");
    Frame();
    expect_few_calls("the frame after");
    EXPECT_THAT(Shown(), testing::Contains(500000));
    Run("list:StartCoroutine(list:GoTo(0, 0.5))");
    expect_few_calls("starting the glide");
    for (int frame = 0; frame < 40; ++frame) {
      Frame();
      expect_few_calls(fmt::format("gliding back, frame {}", frame));
    }
    EXPECT_THAT(Shown(), testing::Contains(0));
    EXPECT_THAT(watch_faults_, IsEmpty());
  }
}

}  // namespace
}  // namespace rivelane
