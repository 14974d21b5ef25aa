// Long runs of the example, after which nothing may have piled up.
#include <algorithm>
#include <fstream>
#include <random>

#include <malloc.h>
#include <unistd.h>

#include "engine/routines/coroutine.h"
#include "engine/scene/scene.h"
#include "example/example_test.h"
#include "support/emulator.h"

namespace rivelane {
namespace {

using Autoplayer::Sees;

// A sanitizer is slow, and holds freed memory back.
#ifdef RIVELANE_SANITIZED
constexpr bool kIsSanitized = true;
#else
constexpr bool kIsSanitized = false;
#endif

constexpr double kMegabyte = 1e6;

// Said where a bound on the resident size cannot hold: the heap stays the program's own.
constexpr std::string_view kResidentUnderEmulator =
    "Under an emulator the resident size includes the emulator's own";

class EnduranceTest : public ExampleTest {
 protected:
  struct Memory {
    double resident;
    double allocated;
  };

  struct Counts {
    std::size_t objects;
    std::size_t routines;
    int references;  // The scripts' functions, tables and coroutines that the host holds.
  };

  void CollectGarbage() {
    Step(2);
    Run("collectgarbage() collectgarbage()");
  }

  // In megabytes, the server's and the test's own included.
  Memory MeasureMemory() {
    CollectGarbage();
    malloc_trim(0);
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    const auto heap = mallinfo2();
    return {pages * getpagesize() / kMegabyte, (heap.uordblks + heap.hblkhd) / kMegabyte};
  }

  Counts Count() {
    CollectGarbage();
    // A free slot of Lua's registry holds a number.
    const Value references = Run(R"(
      local count = 0
      for slot, value in pairs(debug.getregistry()) do
        if type(slot) == "number" and type(value) ~= "number" then count = count + 1 end
      end
      return count)");
    return {Scene::CountObjects(), Coroutine::CountRunning(), references.As<int>()};
  }

  // Empties what the test itself would pile up, and gives how often the line was logged.
  std::ptrdiff_t Tidy(std::string_view line = "") {
    server_.Http().ForgetRequests();
    return std::ranges::count(TakeLogged(LogType::Log), line);
  }

  int RandomBelow(int limit) { return std::uniform_int_distribution(0, limit - 1)(random_); }

  bool PlayFor(int frames) {
    return HurryUntil([&] { return frames-- == 0; }, Autoplayer::PlayOn);
  }

 private:
  std::mt19937 random_{std::mt19937::default_seed};
};

TEST_F(EnduranceTest, SoftRestartsLoseNoPurchaseAndLeaveNothingBehind) {
  constexpr int kRestarts = kIsSanitized ? 10 : 200;
  constexpr int kWarmUp = 10;
  constexpr std::string_view kDelivery = "Shop: the chips have arrived";

  int purchases = 0;
  const std::function<bool()> moments[] = {
      [&] { return PlayUntilSeen(Autoplayer::kCall) && PlayFor(RandomBelow(60)); },
      [&] { return HurryUntilSeen("Slider_Loading"); },
      [&] {
        ++purchases;
        return GoToLobby() && Click(kBuy) && PlayFor(RandomBelow(2));
      },
      [&] { return PlayFor(RandomBelow(400)); },
      [&] { return GoToLobby() && Click("Lobby/HallOfFame") && PlayFor(RandomBelow(40)); },
  };

  std::ptrdiff_t deliveries = 0;
  Memory early{};
  for (int restart = 1; restart <= kRestarts; ++restart) {
    ASSERT_TRUE(moments[restart % std::size(moments)]()) << "before restart " << restart;
    Restart();
    if (restart == kWarmUp || restart == kRestarts) {
      ASSERT_TRUE(GoToLobby());
      ASSERT_TRUE(HurryUntil([&] { return (deliveries += Tidy(kDelivery)) >= purchases; }));
      if (restart == kWarmUp) early = MeasureMemory();
      if (restart != kRestarts) Restart();
    }
    deliveries += Tidy(kDelivery);
  }
  EXPECT_EQ(deliveries, purchases);
  Run("expect(#Store.PendingItems, 0)");
  if (kIsSanitized) return;

  const Memory late = MeasureMemory();
  fmt::print("Resident: {:.1f} MB, then {:.1f}. Allocated: {:.2f} MB, then {:.2f}.\n",
             early.resident, late.resident, early.allocated, late.allocated);
  if (kUnderEmulator) {
    fmt::print("{}, so its bound is skipped.\n", kResidentUnderEmulator);
  } else {
    EXPECT_LT(late.resident, 1.05 * early.resident);
  }
  EXPECT_LT(late.allocated, 1.05 * early.allocated);
}

TEST_F(EnduranceTest, HandAfterHandOnABadConnectionNothingGrows) {
  constexpr int kHands = kIsSanitized ? 12 : 1000;
  constexpr int kHandsToACut = 4;
  constexpr int kFramesInAHand = 100;
  // The one moment at which the table always holds the same.
  const auto count_at_first_deal = [&] {
    EXPECT_TRUE(HurryUntil([] { return !Sees(Autoplayer::kResult); }));
    EXPECT_TRUE(PlayUntilSeen("Table/Odds"));
    return Count();
  };
  const auto cut_connection = [&] {
    server_.CutConnection();
    return PlayUntilSeen(Autoplayer::kErrorButton);
  };

  // The error popup's template counts among the objects from its first use on.
  ASSERT_TRUE(PlayUntilSeen(Autoplayer::kCall) && cut_connection());
  ASSERT_TRUE(PlayUntilSeen(Autoplayer::kResult));
  const Counts early = count_at_first_deal();

  int cuts = 0;
  for (int hand = 1; hand <= kHands; ++hand) {
    if (RandomBelow(kHandsToACut) == 0) {
      ASSERT_TRUE(PlayFor(RandomBelow(kFramesInAHand)));
      ASSERT_TRUE(cut_connection()) << "in hand " << hand;
      ++cuts;
    }
    ASSERT_TRUE(HurryUntil([] { return !Sees(Autoplayer::kResult); }, Autoplayer::PlayOn));
    ASSERT_TRUE(PlayUntilSeen(Autoplayer::kResult)) << "in hand " << hand;
    Tidy();
  }
  EXPECT_GT(cuts, 0);

  const Counts late = count_at_first_deal();
  fmt::print("After {} cuts: {} objects, {} routines, {} references.\n", cuts, late.objects,
             late.routines, late.references);
  EXPECT_EQ(late.objects, early.objects);
  EXPECT_EQ(late.routines, early.routines);
  EXPECT_EQ(late.references, early.references);
  // Each cut, the first one's too, says why the connection failed, and nothing else is wrong.
  EXPECT_THAT(
      TakeLogged(LogType::Error),
      testing::AllOf(testing::SizeIs(cuts + 1), testing::Each(testing::HasSubstr("OnError : "))));
  if (kIsSanitized) return;

  constexpr double kBound = 100;  // Megabytes.
  const Memory memory = MeasureMemory();
  if (kUnderEmulator) {
    fmt::print("{}: {:.1f} MB. The heap is bounded instead: {:.1f} MB.\n", kResidentUnderEmulator,
               memory.resident, memory.allocated);
    EXPECT_LT(memory.allocated, kBound);
  } else {
    fmt::print("Resident at the table: {:.1f} MB.\n", memory.resident);
    EXPECT_LT(memory.resident, kBound);
  }
}

}  // namespace
}  // namespace rivelane
