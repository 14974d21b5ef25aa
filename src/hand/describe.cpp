/*
 * Fills a reflection registry with what it needs to know about poker hands: two enumerations, each
 * as pairs of a text name and an enumerator, and the functions of one class with the names of
 * their parameters. DescribeHand is the entry point; it passes the caller's registry to two
 * file-local helpers and then describes the class itself. The names are plain strings that the
 * compiler does not tie to the C++ names, so a renamed or added enumerator, function or parameter
 * has to be carried over here by hand.
 */
#include "hand/describe.h"

#include "hand/classifier/hand_type.h"
#include "hand/hand.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using HoldemHand::HandTypes;
using reflect::Registry;

// Each helper opens its enumeration in its own scope, because the two share enumerator names:
// FullHouse and StraightFlush would clash if both were opened together.
void DescribeHandTypes(Registry& registry) {
  using enum HandTypes;
  // The number behind a name comes from the enumerator, not from its place in this list: Pair goes
  // in as 1 and StraightFlush as 8.
  registry.Enum<HandTypes>("HandTypes", {{"HighCard", HighCard},
                                         {"Pair", Pair},
                                         {"TwoPair", TwoPair},
                                         {"Trips", Trips},
                                         {"Straight", Straight},
                                         {"Flush", Flush},
                                         {"FullHouse", FullHouse},
                                         {"FourOfAKind", FourOfAKind},
                                         {"StraightFlush", StraightFlush},
                                         {"RoyalStraightFlush", RoyalStraightFlush}});
}

// Flush is one entry in HandTypes but two here, Flush_HIGH and Flush_LOW, so the two lists do not
// map one to one and cannot be merged.
void DescribeClassifierScale(Registry& registry) {
  using enum HandType;
  registry.Enum<HandType>("HandType", {{"Unknown", Unknown},
                                       {"RoyalStraightFlush", RoyalStraightFlush},
                                       {"StraightFlush", StraightFlush},
                                       {"FourCard", FourCard},
                                       {"FullHouse", FullHouse},
                                       {"Flush_HIGH", Flush_HIGH},
                                       {"Flush_LOW", Flush_LOW},
                                       {"Straight_HIGH", Straight_HIGH},
                                       {"Straight_LOW", Straight_LOW},
                                       {"Triple_HIGH", Triple_HIGH},
                                       {"Triple_LOW", Triple_LOW},
                                       {"TwoPair_HIGH", TwoPair_HIGH},
                                       {"TwoPair_LOW", TwoPair_LOW},
                                       {"OnePair_HIGH", OnePair_HIGH},
                                       {"OnePair_LOW", OnePair_LOW},
                                       {"HighCard_HIGH", HighCard_HIGH},
                                       {"HighCard_LOW", HighCard_LOW},
                                       {"FlushDraw", FlushDraw},
                                       {"StraightDraw", StraightDraw},
                                       {"NotPairHigh", NotPairHigh},
                                       {"NotPairLow", NotPairLow},
                                       {"HighThanHole", HighThanHole},
                                       {"LowThanHole", LowThanHole},
                                       {"MAX", MAX}});
}

}  // namespace

void DescribeHand(Registry& registry) {
  DescribeHandTypes(registry);
  DescribeClassifierScale(registry);
  // Names carries no function name of its own, only parameter names joined by commas, so it
  // belongs to the Function just before it and the two have to stay together. The functions are
  // passed by plain name, which C++ allows for static members but not for others.
  registry.Class<Hand>("HoldemHand")
      .Function("ParseCard", Hand::ParseCard)
      .Names("card")
      .Function("MaskToString", Hand::MaskToString)
      .Names("mask")
      .Function("GetCardSuit", Hand::GetCardSuit)
      .Names("card")
      .Function("GetCardRank", Hand::GetCardRank)
      .Names("card")
      .Function("GetCard", Hand::GetCard)
      .Names("cardStr")
      .Function("GetCardValue", Hand::GetCardValue)
      .Names("a")
      .Function("CompareTo", Hand::CompareTo)
      .Names("a, b")
      .Function("GetHandType", Hand::GetHandType)
      .Names("mask")
      .Function("GetHandValue", Hand::GetHandValue)
      .Names("hand, board")
      .Function("GetOmahaMadeHandValue", Hand::GetOmahaMadeHandValue)
      .Names("handStr, boardStr")
      .Function("GetMadeCards", Hand::GetMadeCards)
      .Names("hand, board")
      .Function("GetOmahaMadeCards", Hand::GetOmahaMadeCards)
      .Names("handStr, boardStr")
      .Function("GetPossibles", Hand::GetPossibles)
      .Names("hand, board, opponents")
      .Function("HandPlayerOpponentOdds", Hand::HandPlayerOpponentOdds)
      .Names("hand, board")
      .Function("GetHandOdds", Hand::GetHandOdds)
      .Names("pockets, board, dead")
      .Function("GetOmahaHandOdds", Hand::GetOmahaHandOdds)
      .Names("pockets, board, dead");
}

}  // namespace rivelane
