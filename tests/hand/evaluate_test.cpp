/*
 * Holds the evaluator's hand values against an independent ranking, known totals and fixed
 * examples. RankFive values five cards by counting ranks and suits, BestFive takes the best of all
 * five-card choices, and random deals from full and short decks must agree with them. Two
 * exhaustive tests, left out of sanitized builds, count types and distinct values over whole sets
 * of hands. The rest covers arbitrary masks, the key cards of a made hand, and the Hand class that
 * compares by strength.
 */
#include "hand/evaluator/evaluate.h"

#include <set>

#include <gmock/gmock.h>

#include "hand/evaluator/hand_names.h"
#include "hand/evaluator/hands.h"
#include "hand/evaluator/player_hand.h"
#include "hand/evaluator/random_hands.h"

namespace rivelane::HoldemHand {
namespace {

using testing::ElementsAre;

// Five cards ranked as the rule book says, with none of the evaluator's tables or tricks.
HandValue RankFive(const std::vector<int>& cards) {
  std::map<int, int> counts;
  std::set<int> suits;
  for (const int card : cards) {
    ++counts[card % 13];
    suits.insert(card / 13);
  }
  std::vector<std::pair<int, int>> groups;  // Count and rank, the weightiest first.
  for (const auto& [rank, count] : counts) groups.emplace_back(count, rank);
  // Sorting by count first puts the rank that matters most in front, so sevens over sixes gives
  // (3, 5), (2, 4) with ranks counted from 0 for the two.
  std::ranges::sort(groups, std::greater());

  HandValue ranks = 0;
  // Each group takes one hex digit from the fifth digit down. Five groups end at shift 0, so it
  // never goes negative, and unused digits stay 0: sevens over sixes packs to 0x54000.
  for (int shift = 16; const auto& group : groups) {
    ranks |= group.second << shift;
    shift -= 4;
  }
  // The ace is rank 12, so A 5 4 3 2 packs to 0xC3210 and spans twelve ranks. The span test below
  // would miss it.
  const bool wheel = groups.size() == 5 && ranks == 0xC3210;
  const bool straight = wheel || (groups.size() == 5 && groups[0].second - groups[4].second == 4);
  // A straight keeps its top rank alone, as the other four follow from it. The wheel counts as
  // five high, rank 3, and gives 0x4030000, below the six-high 0x4040000.
  if (straight)
    return (suits.size() == 1 ? 0x8000000 : 0x4000000) | (wheel ? 3 : ranks >> 16) << 16;
  if (suits.size() == 1) return 0x5000000 | ranks;

  // Straights and flushes have returned by now, so the two largest counts settle the type. Five
  // cards can form just these six pairs of counts, which is why at() finds its key.
  static const std::map<std::pair<int, int>, HandValue> types_by_largest_groups = {
      {{1, 1}, 0}, {{2, 1}, 1}, {{2, 2}, 2}, {{3, 1}, 3}, {{3, 2}, 6}, {{4, 1}, 7},
  };
  return types_by_largest_groups.at({groups[0].first, groups[1].first}) << 24 | ranks;
}

HandValue BestFive(CardSet hand) {
  HandValue best = 0;
  // Subtracting one and masking with the hand walks through its non-empty subsets. Seven cards
  // give 127 of them, of which 21 have five cards; fewer than five cards leave the result at 0.
  for (CardSet five = hand; five != 0; five = (five - 1) & hand) {
    if (std::popcount(five) != 5) continue;
    std::vector<int> cards;
    for (CardSet rest = five; rest != 0; rest &= rest - 1) cards.push_back(std::countr_zero(rest));
    best = std::max(best, RankFive(cards));
  }
  return best;
}

TEST(Evaluate, ValuesHoldTheTypeAndTheRanksThatBreakTies) {
  // The type sits above bit 24 and the ranks follow, one hex digit each. A pair of kings with A Q
  // 7 is 0x10BCA50: type 1, B for the kings, then C, A and 5.
  const struct {
    const char* hand;
    HandValue value;
    const char* description;
  } cases[] = {
      {"As Ks Qs Js Ts 2c 3d", 0x80C0000, "Straight flush, Ace high, in spades"},
      {"6h 5h 4h 3h 2h Ah Kd", 0x8040000, "Straight flush, Six high, in hearts"},
      {"9c 9d 9h 9s Ac", 0x707C000, "Four of a kind, Nines"},
      {"7h 7d 7c 6s 6d 6c 2h", 0x6054000, "Full house, Sevens over Sixes"},
      {"Ad Kd Qd Jd 9d 8d 2c", 0x50CBA97, "Flush, Ace high, in diamonds"},
      {"5s 4d 3c 2h Ah Kd Kc", 0x4030000, "Straight, Five high"},
      {"Th Td Tc 8s 2d", 0x3086000, "Three of a kind, Tens"},
      {"Ah Ad Kc Kd Qh Qs 2c", 0x20CBA00, "Two pair, Aces and Kings"},
      {"Kh Kd Ah Qs 7c 3d 2h", 0x10BCA50, "Pair of Kings"},
      {"2c 2d", 0x1000000, "Pair of Twos"},
      {"Ah Kd 9s 7c 5h 3d 2c", 0x00CB753, "Ace high"},
      {"As", 0x00C0000, "Ace high"},
  };
  for (const auto& [hand, value, description] : cases) {
    EXPECT_EQ(Evaluate(hand), value) << hand;
    EXPECT_EQ(EvaluateType(ParseHand(hand)), HandType(value)) << hand;
    EXPECT_EQ(DescriptionFromHand(hand), description);
  }
  EXPECT_EQ(Evaluate(""), 0U);
}

TEST(Evaluate, AgreesWithTryingEveryFiveCards) {
  // Short decks make the rare types common: a few ranks around the ace, and two suits.
  const CardSet few_ranks = 0b1'1000'0000'1111 * ParseHand("2c 2d 2h 2s");
  std::mt19937 random(1);
  std::set<HandTypes> types;
  // The last deck is clubs and diamonds alone, 26 cards; the hands have five, six or seven cards
  // in turn.
  for (const CardSet deck : {kDeck, few_ranks, kDeck >> 2 * kRanks}) {
    for (int deal = 0; deal < 900; ++deal) {
      const CardSet hand = GetRandomHand(~deck, kHandSize + deal % 3, random);
      const HandValue value = BestFive(hand);
      ASSERT_EQ(Evaluate(hand), value) << MaskToString(hand);
      ASSERT_EQ(EvaluateType(hand), HandType(value)) << MaskToString(hand);
      types.insert(HandType(value));
    }
  }
  // Guards the test itself: all nine types must have turned up, or the agreement above would prove
  // less than it seems.
  EXPECT_EQ(std::ssize(types), kValueTypes);
}

#ifndef RIVELANE_SANITIZED

TEST(Evaluate, AllSevenCardHandsComeInTheKnownNumbers) {
  std::array<int, kValueTypes> counts{};
  int disagreements = 0;
  // The expected counts add up to 133,784,560, the number of ways to choose 7 cards from 52. Royal
  // flushes are counted among the straight flushes.
  for (const CardSet hand : Hands(kShowdownSize)) {
    const HandTypes type = HandType(Evaluate(hand, kShowdownSize));
    ++counts[static_cast<int>(type)];
    disagreements += EvaluateType(hand, kShowdownSize) != type;
  }
  EXPECT_THAT(counts, ElementsAre(23'294'460, 58'627'800, 31'433'400, 6'461'620, 6'180'020,
                                  4'047'644, 3'473'184, 224'848, 41'584));
  EXPECT_EQ(disagreements, 0);
}

TEST(Evaluate, AllFiveCardHandsHave7462Values) {
  std::set<HandValue> values;
  for (const CardSet hand : Hands(kHandSize)) values.insert(Evaluate(hand, kHandSize));
  EXPECT_EQ(values.size(), 7'462U);
}

#endif

TEST(Evaluate, AnyMaskWithAnyCountStaysInsideTheTables) {
  std::mt19937_64 random(2);
  for (int round = 0; round < 2'000; ++round) {
    CardSet mask = random();
    // Each pass keeps about half of the set bits, so masks range from about 32 bits down to about
    // 2, including bits beyond the 52 cards. The counts passed below need not match the mask.
    for (int thinning = round % 5; thinning > 0; --thinning) mask &= random();
    for (const int count : {INT_MIN, -1, 0, 2, 5, 7, 64, INT_MAX}) {
      CardTexts key_cards;
      ASSERT_LE(GetMadeCards(key_cards, mask, Evaluate(mask, count)), HandTypes::StraightFlush);
      ASSERT_LE(EvaluateType(mask, count), HandTypes::StraightFlush);
    }
  }
}

// One list goes through all three calls, which shows that they append. A flush gives its top card
// in its own suit, Qs and not the higher Ah. The full house gives its ranks in clubs although no
// club is held, and the bare royal value adds nothing.
TEST(Evaluate, KeyCardsAreAppendedAndNameTheFlushSuit) {
  CardTexts cards;
  EXPECT_EQ(GetMadeCards(cards, ParseHand("Qs 9s 7s 4s 2s Ah")), HandTypes::Flush);
  EXPECT_EQ(GetMadeCards(cards, ParseHand("Ks Kh Kd 4s 4h")), HandTypes::FullHouse);
  EXPECT_EQ(GetMadeCards(cards, 0, 0x9000000), HandTypes::RoyalStraightFlush);
  EXPECT_THAT(cards, ElementsAre("Qs", "Kc", "4c"));
}

TEST(PlayerHand, FollowsItsCardsAndComparesByStrength) {
  const Hand kings("Kh Kd", "Ac 7d 2s");
  Hand hand(" As 3d ", "Qc 7d 2s");
  EXPECT_LT(hand, kings);

  // The new board pairs the ace, so the same pocket moves from ace high to a pair of aces and
  // passes the kings.
  hand.SetBoardMask(kings.BoardMask());
  EXPECT_GT(hand, kings);
  EXPECT_EQ(hand.ToString(), "As 3d 2s 7d Ac");

  // Different kings on the same board must be equal and hash alike, because equality here means
  // equal strength and not equal cards.
  hand.SetPocketCards("Ks Kc");
  EXPECT_EQ(hand, kings);
  EXPECT_EQ(std::hash<Hand>()(hand), std::hash<Hand>()(kings));
}

}  // namespace
}  // namespace rivelane::HoldemHand
