/*
 * Checks how cards are read from text into numbers and bit masks and written back, and how pocket
 * hands are classed from such masks. The cases also fix the numbering: 13 for each suit in the
 * order c, d, h, s, plus the rank from 0 for a deuce, so "tD" is 13 + 8 = 21. The pocket tests
 * build their hands with ParseHand, so a broken parser fails them too.
 */
#include "hand/evaluator/cards.h"

#include <gmock/gmock.h>

#include "base/errors.h"
#include "hand/evaluator/pockets.h"

namespace rivelane::HoldemHand {
namespace {

using namespace std::string_view_literals;

TEST(Cards, EveryCardReadsBackFromItsText) {
  for (int card = 0; card < NumberOfCards; ++card) {
    EXPECT_EQ(ParseCard(GetCard(card)), card);
    EXPECT_EQ(ParseHand(MaskToString(Mask(card))), CardSet{1} << card);
  }
  // The bits outside the deck are set on purpose and must not show in the text.
  EXPECT_EQ(MaskToString(ParseHand("2c Td Ah") | ~kDeck), "Ah Td 2c");
  EXPECT_EQ(MaskToString(0), "");
  EXPECT_THROW(GetCard(NumberOfCards), OutOfRangeError);
  EXPECT_THROW(Mask(-1), OutOfRangeError);
}

TEST(Cards, TheParserIsLenientAboutSpellingAndQuietAboutFaults) {
  // The parser tells faults apart: -1 for a text with no card left or a "1" without its 0, -2 for
  // a card that cannot be read. A lone "1" throws instead. Only spaces are skipped in front, so a
  // tab is a fault.
  const std::pair<std::string_view, int> cases[] = {
      {"2c", 0},  {"As", 51},  {"tD", 21}, {"10h", 34},  {"  Kd", 24},  {"As 1", 51},
      {"", -1},   {"   ", -1}, {"1s", -1}, {"A", -2},    {"A s", -2},   {"Xs", -2},
      {"Ax", -2}, {"10", -2},  {"0s", -2}, {"\tAs", -2}, {"A\0"sv, -2}, {"\xFFs", -2},
  };
  for (const auto& [text, card] : cases) EXPECT_EQ(ParseCard(text), card) << text;
  EXPECT_THROW(ParseCard("1"), ArgumentError);
  EXPECT_THROW(ParseHand("As 1"), ArgumentError);
}

TEST(Cards, AHandEndsAtItsFirstFaultAndCountsRepeats) {
  const struct {
    const char* text;
    const char* cards;
    int count;
    bool valid;
  } cases[] = {
      {"Ks As ", "As Ks", 2, true}, {"AsKs", "As Ks", 2, true}, {"As As", "As", 2, false},
      {"As Xx Kd", "As", 1, false}, {"As 1x", "As", 1, false},  {"As K", "As", 1, false},
      {" ", "", 0, false},
  };
  for (const auto& [text, cards, count, valid] : cases) {
    // Starts at a value that is no count, so a parser that leaves it unset is noticed.
    int read = -1;
    EXPECT_EQ(MaskToString(ParseHand(text, read)), cards) << text;
    EXPECT_EQ(read, count) << text;
    EXPECT_EQ(ValidateHand(text), valid) << text;
  }
  // ParseHand throws for this text, while ValidateHand has to answer false.
  EXPECT_FALSE(ValidateHand("As 1"));
  EXPECT_FALSE(ValidateHand("As Ks", "2c As"));
}

TEST(Pockets, EachBelongsToTheClassOfItsName) {
  using enum PocketHand169Enum;
  const std::pair<const char*, PocketHand169Enum> cases[] = {
      {"As Ad", PocketAA},  {"2c 2d", Pocket22},  {"As Ks", PocketAKs}, {"Ks Ad", PocketAKo},
      {"Ac 2d", PocketA2o}, {"Kh Qh", PocketKQs}, {"7d Td", PocketT7s}, {"3c 2s", Pocket32o},
      {"As", None},         {"As Ks Qs", None},
  };
  for (const auto& [text, type] : cases)
    EXPECT_EQ(PocketHand169Type(ParseHand(text)), type) << text;
  // Two bits are set, but one lies outside the deck, so this is no pocket hand.
  EXPECT_EQ(PocketHand169Type(CardSet{1} << 63 | 1), None);

  for (int row = 0; row < kPocketClasses; ++row) {
    // A pair has 6 combinations of suits, a suited hand 4 and an offsuit one 4 * 3 = 12. The pairs
    // fill the first 13 rows; after them odd rows are suited and even ones offsuit, starting with
    // row 13.
    const std::size_t suited_or_not = row % 2 == 1 ? 4 : 12;
    EXPECT_EQ(Pocket169Table[row].size(), row < kRanks ? 6 : suited_or_not) << row;
  }
}

// The ace is low beside ranks up to five: "5c As" skips 2, 3 and 4, a gap of 3. From six on it is
// high: "Ac 6d" skips 7 to K, a gap of 7. Pairs and single cards give -1.
TEST(Pockets, GapsCountTheAceLowBesideSmallCards) {
  const std::pair<const char*, int> cases[] = {
      {"Ac Kd", 0}, {"Ac 2c", 0},  {"5c As", 3}, {"Ac 6d", 7},
      {"9s Jc", 1}, {"7c 7d", -1}, {"7c", -1},
  };
  for (const auto& [text, gap] : cases) EXPECT_EQ(GapCount(ParseHand(text)), gap) << text;
  EXPECT_TRUE(IsSuited(ParseHand("Ah 7h 2h")));
  EXPECT_FALSE(IsSuited(ParseHand("Ah 2s")));
}

}  // namespace
}  // namespace rivelane::HoldemHand
