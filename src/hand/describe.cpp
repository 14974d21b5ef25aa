#include "hand/describe.h"

#include "hand/classifier/hand_type.h"
#include "hand/hand.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using HoldemHand::HandTypes;
using reflect::Registry;

void DescribeHandTypes(Registry& registry) {
  using enum HandTypes;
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
  registry.Class<Hand>("HoldemHand")
      .Function("ParseCard", Hand::ParseCard)
      .Function("MaskToString", Hand::MaskToString)
      .Function("GetCardSuit", Hand::GetCardSuit)
      .Function("GetCardRank", Hand::GetCardRank)
      .Function("GetCard", Hand::GetCard)
      .Function("GetCardValue", Hand::GetCardValue)
      .Function("CompareTo", Hand::CompareTo)
      .Function("GetHandType", Hand::GetHandType)
      .Function("GetHandValue", Hand::GetHandValue)
      .Function("GetOmahaMadeHandValue", Hand::GetOmahaMadeHandValue)
      .Function("GetMadeCards", Hand::GetMadeCards)
      .Function("GetOmahaMadeCards", Hand::GetOmahaMadeCards)
      .Function("GetPossibles", Hand::GetPossibles)
      .Function("HandPlayerOpponentOdds", Hand::HandPlayerOpponentOdds)
      .Function("GetHandOdds", Hand::GetHandOdds)
      .Function("GetOmahaHandOdds", Hand::GetOmahaHandOdds);
}

}  // namespace rivelane
