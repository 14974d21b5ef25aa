/*
 * Checks the ranges that run through hands, both the complete enumeration and the random one. All
 * drains a range into a vector, so order, count and contents can be compared at once. The tests
 * cover shared and dead cards, sizes that cannot be dealt, and limits given as a number of hands
 * or as a time.
 */
#include "hand/evaluator/hands.h"

#include <gmock/gmock.h>

#include "base/errors.h"
#include "hand/evaluator/pockets.h"
#include "hand/evaluator/random_hands.h"

namespace rivelane::HoldemHand {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

std::vector<CardSet> All(auto hands) {
  std::vector<CardSet> all;
  for (const CardSet hand : hands) all.push_back(hand);
  return all;
}

TEST(Hands, SingleCardsGoUpAndSeveralGoDown) {
  EXPECT_THAT(All(Hands(1)), ElementsAreArray(CardMasksTable));
  EXPECT_THAT(All(Hands(2)), ElementsAreArray(TwoCardTable));
  // Everything but five cards is dead, and 7h is shared, so three of the other four complete each
  // hand: four hands, highest cards first.
  EXPECT_THAT(All(Hands(ParseHand("7h"), ~ParseHand("As Kd 7h 3c 2c"), 4)),
              ElementsAre(ParseHand("7h As Kd 3c"), ParseHand("7h As Kd 2c"),
                          ParseHand("7h As 3c 2c"), ParseHand("7h Kd 3c 2c")));
}

TEST(Hands, OddSizesGiveOneHandOrNone) {
  const CardSet flop = ParseHand("2c 7d 9h");
  EXPECT_THAT(All(Hands(flop, kDeck, 3)), ElementsAre(flop));
  // A size that does not fit the shared cards gives a single empty mask, whereas too few live
  // cards, below, give no hand at all.
  for (const int size : {INT_MIN, 2, 11, INT_MAX}) {
    EXPECT_THAT(All(Hands(flop, 0, size)), ElementsAre(0)) << size;
  }
  EXPECT_THAT(All(Hands(flop, ~ParseHand("As"), 5)), IsEmpty());
  for (const int size : {-1, 0, 8}) EXPECT_THAT(All(Hands(size)), IsEmpty()) << size;
}

TEST(RandomHands, KeepTheSharedCardsAndReachEveryLiveOne) {
  const CardSet shared = ParseHand("As Ks");
  const CardSet dead = kAllRanks;
  const std::vector<CardSet> hands = All(RandomHands(shared, dead, 7, 500));
  EXPECT_EQ(hands.size(), 500U);

  CardSet dealt = 0;
  for (const CardSet hand : hands) {
    ASSERT_EQ(BitCount(hand), 7);
    ASSERT_EQ(hand & shared, shared);
    dealt |= hand;
  }
  // Equality checks both directions: each live card was dealt, and no dead one.
  EXPECT_EQ(dealt, kDeck & ~dead);
}

TEST(RandomHands, EndWithTheirTimeAndRefuseWhatCannotBeDealt) {
  EXPECT_THAT(All(RandomHands(5, 0s)), IsEmpty());
  RandomHands for_an_hour(5, 1h);
  // Stepping to the second hand must not wait for the hour to pass.
  EXPECT_EQ(BitCount(*++for_an_hour.begin()), 5);
  EXPECT_THROW(All(RandomHands(NumberOfCards + 1, 1)), ArgumentError);
}

}  // namespace
}  // namespace rivelane::HoldemHand
