/*
 * Checks how HoldemHandType sorts a hand and board into a type, the cards that make it and the
 * cards left over. Texts turns spaced card texts into the lists that the classifier takes and
 * returns, so a table row can state a whole expected result in order. Fixed rows pin the types and
 * card order, and random deals then hold the chosen five against the evaluator's value for all
 * seven. The last tests cover the separate pickers, the conversion and reversal of types, and the
 * errors for texts that name no proper hand.
 */
#include <gmock/gmock.h>

#include "base/errors.h"
#include "base/strings.h"
#include "hand/classifier/holdem_hand_type.h"
#include "hand/evaluator/evaluate.h"
#include "hand/evaluator/random_hands.h"

namespace rivelane {
namespace {

using Cards = HoldemHandType::Cards;
using HoldemHand::HandTypes;
using testing::EndsWith;
using testing::IsEmpty;
using testing::ThrowsMessage;

Cards Texts(std::string_view cards) {
  // Rows with an empty board or an empty remainder rely on this giving an empty list.
  if (cards.empty()) return {};
  const auto pieces = Split(cards, " ");
  return {pieces.begin(), pieces.end()};
}

TEST(HoldemHandType, IsHighOnlyWhenTheMadeCardsHoldAnOwnJackOrBetter) {
  using enum HandType;
  // The border between HIGH and LOW runs between jack and ten, and a pocket card counts when it is
  // among the made cards. Jh 2d on Js Ts 9s 8c 7d is LOW because the board's jack plays, while Ac
  // 2d on 3h 4s 5c is HIGH although its ace is the lowest card of the straight.
  const struct {
    const char* hand;
    const char* board;
    HandType type;
    const char* made;
    const char* remainder;
  } cases[] = {
      {"Ah Kh", "Qh Jh Th 9h 2c", RoyalStraightFlush, "Ah Kh Qh Jh Th", "9h 2c"},
      {"Ah Kh", "2h 3h 4h 5h 6c", StraightFlush, "5h 4h 3h 2h Ah", "Kh 6c"},
      {"9c 9d", "9h 9s Td Qc", FourCard, "9h 9s 9c 9d", "Qc Td"},
      {"5c 7d", "5h 5s 7h 7s Ad", FullHouse, "7h 7s 7d 5h 5s", "Ad 5c"},
      {"Jd 2d", "Ad 9d 7d 4d Ac", Flush_HIGH, "Ad Jd 9d 7d 4d", "Ac 2d"},
      {"Td Ac", "Ad 9d 7d 4d", Flush_LOW, "Ad Td 9d 7d 4d", "Ac"},
      {"Ac 2d", "3h 4s 5c Kd Qd", Straight_HIGH, "5c 4s 3h 2d Ac", "Kd Qd"},
      {"Ac Td", "Kh Qs Jc", Straight_HIGH, "Ac Kh Qs Jc Td", ""},
      {"Jh 2d", "Js Ts 9s 8c 7d", Straight_LOW, "Js Ts 9s 8c 7d", "Jh 2d"},
      {"Qc 2d", "Qh Qs 7c", Triple_HIGH, "Qh Qs Qc", "7c 2d"},
      {"Ac 2d", "Qh Qs Qd", Triple_LOW, "Qh Qs Qd", "Ac 2d"},
      {"Kc 2d", "2h 9s 9d Kh 4c", TwoPair_HIGH, "Kh Kc 9s 9d", "4c 2h 2d"},
      {"Ac 2d", "2h 9s 9d", TwoPair_LOW, "2h 2d 9s 9d", "Ac"},
      {"Jc Jd", "", OnePair_HIGH, "Jc Jd", ""},
      {"Tc Td", "As 7h 2c", OnePair_LOW, "Tc Td", "As 7h 2c"},
      {"9c 7d", "Ks 4h 2c", HighCard_LOW, "Ks", "9c 7d 4h 2c"},
  };
  for (const auto& [hand, board, type, made, remainder] : cases) {
    SCOPED_TRACE(std::string(hand) + " on " + board);
    Cards made_cards;
    Cards remainder_cards;
    EXPECT_EQ(HoldemHandType::GetHandType(Texts(hand), Texts(board), made_cards, remainder_cards),
              type);
    EXPECT_EQ(made_cards, Texts(made));
    EXPECT_EQ(remainder_cards, Texts(remainder));
  }
}

TEST(HoldemHandType, PicksTheCardsThatTheEvaluatorPlays) {
  using namespace HoldemHand;
  // The product copies one thirteen-bit rank pattern into all four suits: 2 to 6 and T to A, ten
  // ranks that favour straights, wheels and repeated ranks.
  const CardSet few_ranks = 0b1'1111'0001'1111 * ParseHand("2c 2d 2h 2s");
  std::mt19937 random(5);
  for (int deal = 0; deal < 1'000; ++deal) {
    // Each shift by kRanks drops a suit, so the deals cycle through decks of 40, 30 and 20 cards.
    // The first argument names the cards that may not be dealt, hence the complement.
    const CardSet mask = GetRandomHand(~(few_ranks >> deal % 3 * kRanks), kShowdownSize, random);
    Cards cards = MaskToTexts(mask);
    // Shuffling makes the pocket a random pair of the seven and keeps the mask's order from
    // helping the classifier.
    std::ranges::shuffle(cards, random);
    Cards made;
    Cards remainder;
    HoldemHandType::GetHandType({cards[0], cards[1]}, Cards(cards.begin() + 2, cards.end()), made,
                                remainder);

    // Made and remainder together must be the seven cards dealt, with none lost or doubled. The
    // five at the front must then be worth as much as all seven.
    made.insert(made.end(), remainder.begin(), remainder.end());
    ASSERT_TRUE(HoldemHandType::IsSameDeck(made, cards)) << MaskToString(mask);
    ASSERT_EQ(Evaluate(made[0] + made[1] + made[2] + made[3] + made[4]), Evaluate(mask))
        << MaskToString(mask);
  }
}

TEST(HoldemHandType, PickersFindNothingWhereThereIsNoSuchHand) {
  const Cards cards = Texts("Kc Kd Kh Ac 2c 3c 4c");
  EXPECT_THAT(HoldemHandType::GetOnePairCards(cards), IsEmpty());
  EXPECT_THAT(HoldemHandType::GetFullHouseCards(cards), IsEmpty());
  EXPECT_THAT(HoldemHandType::GetFourOfAKindCards(cards), IsEmpty());
  EXPECT_THAT(HoldemHandType::GetStraightCards(cards), IsEmpty());
  // Five clubs without a straight: this picker is expected to return its input unchanged, where
  // the others return an empty list.
  EXPECT_EQ(HoldemHandType::GetStraightFlushCards(cards), cards);
}

TEST(HoldemHandType, ConvertsAndReversesTypes) {
  using enum HandType;
  const Cards board = Texts("2h 9s 9d");
  EXPECT_EQ(HoldemHandType::ConvertHandType(HandTypes::Pair, Texts("Ac 3d"), board), OnePair_HIGH);
  EXPECT_EQ(HoldemHandType::ConvertHandType(HandTypes::Pair, Texts("Tc 3d"), board), OnePair_LOW);
  EXPECT_EQ(HoldemHandType::ConvertHandType(HandTypes::RoyalStraightFlush, {}, {}), Unknown);

  const std::pair<HandType, HandType> reversals[] = {
      {Flush_HIGH, Flush_LOW},
      {HighCard_LOW, HighCard_HIGH},
      {FullHouse, FullHouse},
      {FlushDraw, Unknown},
      {RoyalStraightFlush, RoyalStraightFlush},
  };
  for (const auto& [type, reversed] : reversals) {
    EXPECT_EQ(HoldemHandType::ReverseHandType(type), reversed);
  }
}

TEST(HoldemHandType, RefusesTextsThatAreNotDistinctCards) {
  // Returns a callable and classifies nothing yet, so that the matcher can make the call itself
  // and catch what it throws.
  const auto classifying = [](const char* hand) {
    return [hand] { HoldemHandType::GetHandType(Texts(hand), {}); };
  };
  EXPECT_THAT(classifying(""), ThrowsMessage<Error>(EndsWith("ConvertHandEvolutor FAILED!")));
  EXPECT_THAT(classifying("As "), ThrowsMessage<Error>(EndsWith("ConvertHandEvolutor FAILED!")));
  EXPECT_THAT(classifying("As As"), ThrowsMessage<Error>(EndsWith("::As As")));
  EXPECT_THROW(classifying("As 10h")(), OutOfRangeError);
}

}  // namespace
}  // namespace rivelane
