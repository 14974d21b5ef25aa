// The input as a player's cards and, after a "|", those of the board.
#include <algorithm>

#include "base/strings.h"
#include "fuzz/fuzz_target.h"
#include "hand/classifier/holdem_hand_type.h"
#include "hand/evaluator/evaluate.h"
#include "hand/evaluator/hand_names.h"
#include "hand/made_cards.h"
#include "hand/omaha.h"

namespace rivelane {
namespace {

using namespace HoldemHand;

CardTexts Pieces(std::string_view text) {
  const auto pieces = Split(text, " ");
  return {pieces.begin(), pieces.end()};
}

void Arrange(CardSet mask) {
  CardTexts cards = MaskToTexts(mask);
  CardTexts made;
  // For a high card the plain list stands in for what SetMadeCards wrote, so both checks below
  // hold for it too.
  if (SetMadeCards(mask, cards, made) == HandTypes::HighCard) made = cards;
  Ensure(std::ranges::is_permutation(made, MaskToTexts(mask)), "each card is shown once");

  CardSet playing = 0;
  // Reads made[0] up to made[kHandSize - 1], so the mask needs at least that many cards.
  // PlayHoldem returns before this when it has fewer.
  for (int i = 0; i < kHandSize; ++i) playing |= ParseHand(made[i]);
  Ensure(Evaluate(playing) == Evaluate(mask), "the first five cards are those that play");
}

void PlayHoldem(std::string_view pocket, std::string_view board) {
  const bool valid = ValidateHand(pocket, board);
  int count = 0;
  CardSet mask = 0;
  // If the parser throws, mask stays 0 and the steps below go on with an empty hand.
  const bool parsed = Accepts<ArgumentError>([&] { mask = ParseHand(pocket, board, count); });
  // A repeat is counted but sets no new bit: "As As" gives count 2 and one bit, so it must not
  // pass as valid.
  Ensure(!valid || (parsed && count == BitCount(mask)), "a valid hand is distinct cards");
  Ensure(ParseHand(MaskToString(mask)) == mask, "a mask reads back from its text");

  Evaluate(mask, count);
  Accepts<Error>([&] { DescriptionFromMask(mask); });
  if (BitCount(mask) < kHandSize || BitCount(mask) > kShowdownSize) return;
  Ensure(EvaluateType(mask) == HoldemHand::HandType(Evaluate(mask)), "both ways give one type");
  Arrange(mask);
}

void Run(std::string_view input) {
  // Only the first two sides are used; without a "|" the board is empty.
  const auto sides = Split(input, "|");
  const std::string_view pocket = sides.front();
  const std::string_view board = sides.size() > 1 ? sides[1] : "";
  PlayHoldem(pocket, board);
  Accepts<Error>([&] { BestOmahaHand(pocket, board); });
  Accepts<Error>([&] {
    CardTexts made;
    CardTexts remainder;
    HoldemHandType::GetHandType(Pieces(pocket), Pieces(board), made, remainder);
  });
}

}  // namespace

FuzzTarget CardsTarget() {
  // In turn a royal flush, an ace-low straight in loose spelling, a full house out of two triples,
  // and four pocket cards for Omaha.
  return {{"As Ks|Qs Js Ts 2d 2c", "ah 2H|3c4d 5s 10h", "9c 9d|9h 4s 4d 4c Kd",
           "Ac Ad 7h 8h|2h 3h Qh 7d 7s"},
          Run};
}

}  // namespace rivelane
