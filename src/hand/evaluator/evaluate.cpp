/*
 * Ranks up to seven cards by their repeats, the number of cards less the number of distinct ranks:
 * none is a high card, one a pair, two are two pair or trips, and three or more are a full house,
 * four of a kind or three pairs, unless a straight or flush is worth more. Suits splits the mask
 * into four 13-bit rank sets, and bitwise operations on them tell how often a rank is held.
 * Evaluate builds the full value and EvaluateType only the type, so a change to one has to be
 * matched in the other.
 */
#include "hand/evaluator/evaluate.h"

#include <algorithm>

namespace rivelane::HoldemHand {
namespace {

// A set of cards cut into its suits, which tells how often each rank is held.
struct Suits {
  explicit Suits(CardSet cards)
      : clubs(cards >> CLUB_OFFSET & kAllRanks),
        diamonds(cards >> DIAMOND_OFFSET & kAllRanks),
        hearts(cards >> HEART_OFFSET & kAllRanks),
        spades(cards >> SPADE_OFFSET & kAllRanks) {}

  RankSet Held() const { return clubs | diamonds | hearts | spades; }
  // A held rank starts as 1 and is flipped once by each suit that has it: two or four flips leave
  // it set, one or three clear it.
  RankSet HeldTwiceOrFourTimes() const { return Held() ^ clubs ^ diamonds ^ hearts ^ spades; }
  RankSet HeldThreeTimesOrMore() const {
    // Two cards of a rank satisfy one side at most, while three satisfy both: clubs, diamonds and
    // hearts do so through clubs & diamonds and clubs & hearts.
    return ((clubs & diamonds) | (hearts & spades)) & ((clubs & hearts) | (diamonds & spades));
  }
  RankSet HeldFourTimes() const { return clubs & diamonds & hearts & spades; }

  // The flags of nBitsAndStrTable that any one suit earns.
  unsigned Flags() const {
    return nBitsAndStrTable[clubs] | nBitsAndStrTable[diamonds] | nBitsAndStrTable[hearts] |
           nBitsAndStrTable[spades];
  }

  RankSet clubs, diamonds, hearts, spades;
};

// A full house or four of a kind repeats a rank at least so many times.
constexpr unsigned kRepeatsOfAFullHouse = 3;

unsigned Top(RankSet ranks) { return topCardTable[ranks]; }

RankSet WithoutTop(RankSet ranks) { return ranks ^ 1U << Top(ranks); }

// A value whose first field is the best of `made`, and whose second is the best other of `others`.
HandValue WithSecond(HandValue type, RankSet made, RankSet others) {
  return type + TOP_CARD_VALUE(Top(made)) + SECOND_CARD_VALUE(Top(others ^ 1U << Top(made)));
}

// The lowest pair is left to compete for the kicker.
HandValue BestOfThreePairs(RankSet pairs, RankSet ranks) {
  const RankSet playing = 1U << Top(pairs) | 1U << Top(WithoutTop(pairs));
  return WithSecond(HANDTYPE_VALUE_TWOPAIR, pairs, pairs) + THIRD_CARD_VALUE(Top(ranks ^ playing));
}

}  // namespace

HandValue Evaluate(CardSet cards, int number_of_cards) {
  const HandValue by_ranks = EvaluateRanks(cards, number_of_cards);
  if (!(Suits(cards).Flags() & kHasFiveRanks)) return by_ranks;
  // Five cards of one suit are five ranks, which leaves seven cards at most two repeats, so
  // neither a full house nor four of a kind can compete with the flush.
  return std::max(by_ranks, EvaluateFlush(CardMask(cards, FlushSuit(cards))));
}

HandValue EvaluateRanks(CardSet cards, int number_of_cards) {
  const Suits suits(cards);
  const RankSet ranks = suits.Held();
  const RankSet pairs = suits.HeldTwiceOrFourTimes();
  const unsigned repeats = static_cast<unsigned>(number_of_cards) - nBitsTable[ranks];

  if (repeats >= kRepeatsOfAFullHouse) {
    if (const RankSet quads = suits.HeldFourTimes()) {
      return WithSecond(HANDTYPE_VALUE_FOUR_OF_A_KIND, quads, ranks);
    }
    // KKQQ772 has 7 - 4 = 3 repeats and three bits in pairs, so it is three pairs and goes on
    // below. KKK4492 also has 3 repeats but only one bit there, so it is a full house.
    if (nBitsTable[pairs] != repeats) {
      const RankSet trips = suits.HeldThreeTimesOrMore();
      return WithSecond(HANDTYPE_VALUE_FULLHOUSE, trips, pairs | trips);
    }
  }
  if (const unsigned top = straightTable[ranks]) {
    return HANDTYPE_VALUE_STRAIGHT + TOP_CARD_VALUE(top);
  }
  if (repeats == 0) return HANDTYPE_VALUE_HIGHCARD + topFiveCardsTable[ranks];
  if (repeats == 1) {
    // The unpaired ranks fill the fields from the top one down; the shift makes room for the pair,
    // and the mask drops the fourth kicker, as only three play.
    const HandValue kickers = topFiveCardsTable[ranks ^ pairs] >> CARD_WIDTH & ~FIFTH_CARD_MASK;
    return HANDTYPE_VALUE_PAIR + TOP_CARD_VALUE(Top(pairs)) + kickers;
  }
  if (repeats >= kRepeatsOfAFullHouse) return BestOfThreePairs(pairs, ranks);
  if (pairs != 0) {
    return HANDTYPE_VALUE_TWOPAIR +
           (topFiveCardsTable[pairs] & (TOP_CARD_MASK | SECOND_CARD_MASK)) +
           THIRD_CARD_VALUE(Top(ranks ^ pairs));
  }
  const RankSet trips = suits.HeldThreeTimesOrMore();
  const RankSet kickers = ranks ^ trips;
  return HANDTYPE_VALUE_TRIPS + TOP_CARD_VALUE(Top(trips)) + SECOND_CARD_VALUE(Top(kickers)) +
         THIRD_CARD_VALUE(Top(WithoutTop(kickers)));
}

HandTypes EvaluateType(CardSet mask, int cards) {
  const Suits suits(mask);
  const unsigned of_ranks = nBitsAndStrTable[suits.Held()];
  const unsigned of_suits = suits.Flags();
  const unsigned repeats = static_cast<unsigned>(cards) - (of_ranks >> kRankCountShift);

  if (of_suits & kHasRun) return HandTypes::StraightFlush;
  if (repeats >= kRepeatsOfAFullHouse) {
    if (suits.HeldFourTimes()) return HandTypes::FourOfAKind;
    if (suits.HeldThreeTimesOrMore()) return HandTypes::FullHouse;
  }
  if (of_suits & kHasFiveRanks) return HandTypes::Flush;
  if (of_ranks & kHasRun) return HandTypes::Straight;
  if (repeats == 0) return HandTypes::HighCard;
  if (repeats == 1) return HandTypes::Pair;
  // Two repeats with no paired rank must be three of one rank. Three pairs also end here, as two
  // pair.
  return repeats == 2 && !suits.HeldTwiceOrFourTimes() ? HandTypes::Trips : HandTypes::TwoPair;
}

int FlushSuit(CardSet cards) {
  for (const int suit : {Spades, Clubs, Diamonds}) {
    if (nBitsTable[CardMask(cards, suit)] >= kHandSize) return suit;
  }
  return Hearts;
}

HandTypes GetMadeCards(CardTexts& made_cards, CardSet cards, HandValue value) {
  const HandTypes type = HandType(value);
  if (type > HandTypes::StraightFlush) return type;

  if (type == HandTypes::Flush || type == HandTypes::StraightFlush) {
    made_cards.push_back({rankchar[TopCard(value)], kSuitCharacters[FlushSuit(cards)]});
  } else {
    // A rank is also the index of that rank's club, so a hand that is no flush is named in clubs.
    made_cards.emplace_back(CardTable[TopCard(value)]);
  }
  if (type == HandTypes::TwoPair || type == HandTypes::FullHouse) {
    made_cards.emplace_back(CardTable[SECOND_CARD(value)]);
  }
  return type;
}

}  // namespace rivelane::HoldemHand
