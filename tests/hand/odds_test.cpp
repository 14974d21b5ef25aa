/*
 * Compares the odds functions with plain enumerations from the support code, with known figures
 * and with small cases that can be counted by hand. The first group covers wins, ties and losses
 * for several players, the second the odds split by hand type, including the stored rows used
 * before the flop. Hand potential and outs follow. Random tests use fixed seeds, so a failing deal
 * comes back on the next run, and kThorough sets how much is enumerated.
 */
#include "hand/evaluator/odds.h"

#include <numeric>

#include <gmock/gmock.h>

#include "base/errors.h"
#include "hand/evaluator/outs.h"
#include "hand/evaluator/precalculated_odds.h"
#include "hand/evaluator/random_hands.h"
#include "support/plain_odds.h"

namespace rivelane::HoldemHand {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointwise;
using testing::ThrowsMessage;

// The unoptimised builds deal from a thinner deck, and leave out the longest enumerations.
#ifdef RIVELANE_SANITIZED
constexpr bool kThorough = false;
#else
constexpr bool kThorough = true;
#endif

double Sum(std::span<const double> shares) { return std::reduce(shares.begin(), shares.end()); }

// Six pocket cards, four on the board and one dead leave 41 rivers. Jc and Jh win for the jacks;
// the other 39 are ties for the two aces and losses for the jacks.
TEST(HandOdds, CountWinsTiesAndLossesOfEachPlayer) {
  // Two jacks save the jacks; on any other river the two big aces split the pot.
  const Tally tally = GroupedHandOdds({"As Kd", "Ah Kc", "Js Jd"}, "Ac 7d 2h 9s", "3c");
  EXPECT_EQ(tally.total, 41);
  EXPECT_THAT(tally.wins, ElementsAre(0, 0, 2));
  EXPECT_THAT(tally.ties, ElementsAre(39, 39, 0));
  EXPECT_THAT(tally.losses, ElementsAre(2, 2, 39));
}

TEST(HandOdds, AgreeWithPlainEnumerationOnRandomDeals) {
  std::mt19937 random(3);
  for (int round = 0; round < (kThorough ? 4 : 1); ++round) {
    for (int players = 0; players <= 9; ++players) {
      for (int board_size = 0; board_size <= kBoardSize; ++board_size) {
        CardSet dealt = 0;
        // Each call adds its cards to dealt, so pockets, board and dead cards never overlap. The
        // order counts too: the dead cards of a thin deck are worked out from what is still
        // undealt.
        const auto deal = [&](int cards) {
          const CardSet hand = GetRandomHand(dealt, cards, random);
          dealt |= hand;
          return MaskToString(hand);
        };
        CardTexts pockets(players);
        for (std::string& pocket : pockets) pocket = deal(kPocketSize);
        const std::string board = deal(board_size);
        // A thorough round removes 0, 3, 6 or 9 cards. Otherwise all but 16 are dead, which is
        // possible even with nine players and a full board, where 29 cards remain.
        const std::string dead = deal(kThorough ? 3 * round : BitCount(kDeck & ~dealt) - 16);
        ASSERT_EQ(GroupedHandOdds(pockets, board, dead), PlainHandOdds(pockets, board, dead))
            << testing::PrintToString(pockets) << " on " << board << " without " << dead;
      }
    }
  }
}

TEST(HandOdds, AgreeWithPlainEnumerationWhenDeadCardsRepeatOthersOrRunTheDeckOut) {
  std::mt19937 random(4);
  for (int round = 0; round < (kThorough ? 3'000 : 200); ++round) {
    CardSet dealt = 0;
    const auto deal = [&](int cards) {
      const CardSet hand = GetRandomHand(dealt, cards, random);
      dealt |= hand;
      return MaskToString(hand);
    };
    const CardTexts pockets = {deal(kPocketSize), deal(kPocketSize), deal(kPocketSize)};
    const std::string board = deal(round % 6);
    // Drawn from the whole deck without regard to dealt, so these 36 to 52 cards often repeat
    // pockets and board. At 52 nothing is left to deal, and an unfinished board cannot be
    // completed.
    const std::string dead = MaskToString(GetRandomHand(0, 36 + round % 17, random));
    ASSERT_EQ(GroupedHandOdds(pockets, board, dead), PlainHandOdds(pockets, board, dead))
        << testing::PrintToString(pockets) << " on " << board << " without " << dead;
  }
}

TEST(HandOdds, RefuseWhatIsNoDeal) {
  EXPECT_THROW(GroupedHandOdds({"As Ks", "Qd"}), ArgumentError);
  EXPECT_THROW(GroupedHandOdds({"As Ks Qs"}), ArgumentError);
  EXPECT_THROW(GroupedHandOdds({"As Ks"}, "2c 3c 4c 5c 6c 7c"), ArgumentError);
  EXPECT_THAT(
      [] {
        GroupedHandOdds({"As Ks", "Qd Ks"});
      },
      ThrowsMessage<ArgumentError>(HasSubstr("Ks is named more than once")));

  // Room for one player's results against two pockets: the spans must be refused before anything
  // is written past their end.
  Tally one(1);
  EXPECT_THROW(
      HandOdds(CardTexts{"As Ks", "Qd Qc"}, "", "", one.wins, one.ties, one.losses, one.total),
      OutOfRangeError);
}

TEST(OddsByType, AgreeWithPlainEnumeration) {
  CardTexts boards = {"Qh 7h 2h 7c", "Qh Jh 9c 9d 2s", "As 7h 2c 2d 3h"};
  if (kThorough) boards.insert(boards.end(), {"Qh 7h", "Qh 7h 2h", "Qs 7d 7c", "As 7h 2c"});
  for (const std::string& board : boards) {
    OddsByType odds;
    HandPlayerOpponentOdds("Ah Kh", board, odds.player, odds.opponent);
    const OddsByType plain = PlainOddsByType(ParseHand("Ah Kh"), ParseHand(board));
    EXPECT_EQ(odds.player, plain.player) << board;
    EXPECT_EQ(odds.opponent, plain.opponent) << board;
  }
}

TEST(OddsByType, AgreeWithPlainEnumerationOnRandomDealsOfEveryStreet) {
  // The most cards of one suit on the board: as few as the street allows, or three.
  const auto most_of_a_suit = [](CardSet board) {
    // Counts each suit separately and returns the largest count.
    int most = 0;
    for (int suit = 0; suit < kSuits; ++suit)
      most = std::max(most, BitCount(CardMask(board, suit)));
    return most;
  };
  std::mt19937 random(5);
  for (const int board_size : {3, 4, 5}) {
    // Plain enumeration on a flop takes a fiftieth of a second optimised.
    const int deals = board_size == 3 ? (kThorough ? 6 : 0) : (kThorough ? 30 : 3);
    // The first figure is the board size divided by four suits and rounded up: 1 for a flop or
    // turn, 2 for a river. With three of a suit on the board a flush is within reach of two pocket
    // cards.
    for (const int most : {(board_size + kSuits - 1) / kSuits, 3}) {
      for (int deal = 0; deal < deals; ++deal) {
        CardSet pocket = 0;
        CardSet board = 0;
        // Pocket and board are both drawn again until the board has the wanted suit count, so the
        // pocket stays random for each accepted board.
        do {
          pocket = GetRandomHand(0, kPocketSize, random);
          board = GetRandomHand(pocket, board_size, random);
        } while (most_of_a_suit(board) != most);
        const OddsByType plain = PlainOddsByType(pocket, board);
        OddsByType odds;
        HandPlayerOpponentOdds(pocket, board, odds.player, odds.opponent);
        ASSERT_EQ(odds.player, plain.player)
            << MaskToString(pocket) << " on " << MaskToString(board);
        ASSERT_EQ(odds.opponent, plain.opponent)
            << MaskToString(pocket) << " on " << MaskToString(board);
      }
    }
  }
}

TEST(OddsByType, BeforeTheFlopAreTheKnownFigures) {
  OddsByType odds;
  HandPlayerOpponentOdds("Kd Ad", "", odds.player, odds.opponent);
  EXPECT_THAT(odds.player,
              Pointwise(DoubleNear(5e-7), {0.057176, 0.280206, 0.184454, 0.036531, 0.026673,
                                           0.062765, 0.020866, 0.001237, 0.000539}));
  EXPECT_THAT(odds.opponent,
              Pointwise(DoubleNear(5e-7), {0.000779, 0.085722, 0.120254, 0.030311, 0.041581,
                                           0.026383, 0.022728, 0.001455, 0.000341}));

  // A pocket's equity is the sum of its shares over all nine types, so these figures check the
  // whole row at once.
  const std::pair<const char*, double> equities[] = {
      {"As Ah", 0.852037}, {"Kd Kc", 0.823957}, {"2c 2s", 0.503340},
      {"Ac Kh", 0.653201}, {"3h 2h", 0.359844}, {"3s 2d", 0.323032},
  };
  for (const auto& [pocket, equity] : equities) {
    HandPlayerOpponentOdds(pocket, "", odds.player, odds.opponent);
    EXPECT_NEAR(Sum(odds.player), equity, 5e-7) << pocket;
  }
}

TEST(OddsByType, EveryStoredRowIsWholeAndTheGameIsFair) {
  // Over all pockets, the player and the opponent must win equally often with each type.
  OddsByType all;
  for (int row = 0; row < kPocketClasses; ++row) {
    // The two sides add up to 1 with nothing set aside for ties, so ties are already divided
    // between them.
    EXPECT_NEAR(Sum(PreCalcPlayerOdds[row]) + Sum(PreCalcOppOdds[row]), 1, 1e-10) << row;
    for (int type = 0; type < kValueTypes; ++type) {
      // A row stands for a class of equivalent pockets, so it is weighted by the number of pockets
      // in it; a pair, for example, comes in six ways and a suited hand in four.
      all.player[type] += PreCalcPlayerOdds[row][type] * Pocket169Table[row].size();
      all.opponent[type] += PreCalcOppOdds[row][type] * Pocket169Table[row].size();
    }
  }
  EXPECT_THAT(all.player, Pointwise(DoubleNear(1e-9), all.opponent));
}

TEST(OddsByType, AStoredRowIsWhatTheEnumerationGivesToday) {
  // A change to the evaluator or to the enumeration that leaves the table stale fails here.
  if (!kThorough) GTEST_SKIP() << "too slow unoptimised";
  // One class stands in for the table, and its first pocket for the class, since pockets that
  // differ in suits alone have the same odds before the flop.
  const auto row = static_cast<int>(PocketHand169Enum::Pocket76s);
  const OddsByType counted = CountOddsByType(Pocket169Table[row].front(), 0);
  EXPECT_THAT(counted.player, Pointwise(DoubleNear(5e-13), PreCalcPlayerOdds[row]));
  EXPECT_THAT(counted.opponent, Pointwise(DoubleNear(5e-13), PreCalcOppOdds[row]));
}

TEST(OddsByType, NameTheArgumentThatIsWrong) {
  std::array<double, kValueTypes> nine{};
  // Shortens just the opponent's span, so the player's side is always large enough.
  const auto refuses = [&](CardSet pocket, CardSet board, std::size_t entries, const char* word) {
    EXPECT_THAT(
        [&] { HandPlayerOpponentOdds(pocket, board, nine, std::span(nine).first(entries)); },
        ThrowsMessage<OutOfRangeError>(HasSubstr(word)));
  };
  // Here all three arguments are wrong, and the pocket is the one named; two lines on, board and
  // span are wrong and the board is named. The rows fix that order of checks. The shifted bits are
  // two cards by count but lie outside the deck.
  refuses(0b111, kDeck, 8, "pocketcards");
  refuses(CardSet{0b11} << 62, 0, 9, "pocketcards");
  refuses(0b11, 0b111111'00, 8, "boardcards");
  refuses(0b11, CardSet{1} << 63, 9, "boardcards");
  refuses(0b11, 0, 8, "nine");
}

TEST(HandPotential, IsTheChanceOfChangingPlaces) {
  // Starting at -1 shows that a result of 0 was really written. A royal flush can neither be
  // overtaken nor improve its place, so both must be 0.
  double positive = -1;
  double negative = -1;
  HandPotential(ParseHand("As Ks"), ParseHand("Qs Js Ts 2d"), positive, negative);
  EXPECT_EQ(positive, 0);
  EXPECT_EQ(negative, 0);

  if (kThorough) {
    HandPotential(ParseHand("Ad Qc"), ParseHand("3h 4c Jh"), positive, negative);
    EXPECT_NEAR(positive, 0.208, 5e-4);
    EXPECT_NEAR(negative, 0.274, 5e-4);
  }
  EXPECT_THROW(HandPotential(ParseHand("As Ks"), ParseHand("Qs Js"), positive, negative),
               OutOfRangeError);
  // Counted once, the ace would make this a flop.
  EXPECT_THAT(
      [&] { HandPotential(ParseHand("As Ks"), ParseHand("Qs Js Ts As"), positive, negative); },
      ThrowsMessage<ArgumentError>(HasSubstr("As is named more than once")));
}

TEST(Outs, RaiseTheTypeOrTheTopRankAndBeatEveryOpponent) {
  // A ten lifts 5c 6d from a nine-high to a ten-high straight, so it counts though the type stays
  // the same. Against 5d 6c it merely ties, and no out remains. In the row with two opponents, 3h
  // is missing because it pairs the board and fills up the queens. Boards of two or five cards
  // give none.
  const struct {
    const char* pocket;
    const char* board;
    std::vector<CardSet> opponents;
    const char* outs;
  } cases[] = {
      {"5c 6d", "7h 8s 9c", {}, "Ts Th Td Tc"},
      {"Ah Kh", "2h 7h Qc", {ParseHand("Qs Qd")}, "Jh Th 9h 8h 6h 5h 4h 3h"},
      // The opponent holds seven cards to the player's six: the queen of hearts makes four queens.
      {"Ah", "Kh 2h 7h Qc", {ParseHand("Qs Qd")}, "Jh Th 9h 8h 6h 5h 4h 3h"},
      {"Ah Kh", "2h 7h Qc 3s", {ParseHand("Jh Th"), ParseHand("Qs Qd")}, "9h 8h 6h 5h 4h"},
      {"5c 6d", "7h 8s 9c", {ParseHand("5d 6c")}, ""},
      {"Ah Kh", "2h 7h", {}, ""},
      {"Ah Kh", "2h 7h Qc 3s 4s", {}, ""},
  };
  for (const auto& [pocket, board, opponents, outs] : cases) {
    EXPECT_EQ(MaskToString(OutsMask(ParseHand(pocket), ParseHand(board), opponents)), outs);
  }
  // Without opponents any improvement counts: nine hearts, six aces and kings, and eight other
  // cards that pair the two, the seven or the queen on the board.
  EXPECT_EQ(Outs(ParseHand("Ah Kh"), ParseHand("2h 7h Qc"), {}), 23);
}

}  // namespace
}  // namespace rivelane::HoldemHand
