#include "hand/omaha.h"

#include <algorithm>
#include <bit>
#include <optional>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/strings.h"
#include "hand/evaluator/evaluate.h"
#include "hand/evaluator/hands.h"

namespace rivelane::HoldemHand {
namespace {

using Cards = std::vector<CardSet>;

constexpr std::size_t kHoleSize = 4;
constexpr std::size_t kFlopSize = 3;

// Of equal combinations the first is shown, so players can see the order of these rows.
constexpr std::size_t handIndices[][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
constexpr std::size_t boardIndices[][3] = {
    {0, 1, 2},                                                         // From the flop on,
    {0, 1, 3}, {0, 2, 3}, {1, 2, 3},                                   // from the turn on,
    {0, 1, 4}, {0, 2, 4}, {0, 3, 4}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4},  // and on the river.
};

// The parser's two negative answers land on the top two bits, outside the deck.
Cards GetCards(std::string_view text) {
  Cards cards;
  for (const std::string_view piece : Split(text, " ")) {
    cards.push_back(std::rotl(CardSet{1}, ParseCard(piece)));
  }
  return cards;
}

OmahaHand BestHand(const Cards& hole, const Cards& board) {
  if (hole.size() < kHoleSize) throw OutOfRangeError("an Omaha hand needs four hole cards");
  if (!board.empty() && board.size() < kFlopSize) {
    throw OutOfRangeError("an Omaha board needs at least three cards");
  }

  OmahaHand best;
  const auto consider = [&best](auto... cards) {
    const HandValue value = Evaluate((cards | ...) & kDeck);
    if (value > best.value) best = {value, {cards...}};
  };
  for (const auto& [first, second] : handIndices) {
    if (board.empty()) consider(hole[first], hole[second]);
    for (const auto& [a, b, c] : boardIndices) {
      if (c < board.size()) consider(hole[first], hole[second], board[a], board[b], board[c]);
    }
  }
  return best;
}

}  // namespace

OmahaHand BestOmahaHand(std::string_view hole, std::string_view board) {
  return BestHand(GetCards(hole), board.empty() ? Cards() : GetCards(board));
}

void OmahaOdds(std::span<const std::string> holes, std::string_view board, std::string_view dead,
               Counters wins, Counters ties, Counters losses, std::int64_t& total) {
  // Here a piece that is no card would not only count for nothing in the hand: the card meant
  // there would stay in the deck, to be dealt as the next one.
  std::vector<Cards> hole_cards;
  for (const std::string& hole : holes) {
    if (StrayPiece(hole)) throw ArgumentError("There must be four hole cards.");
    hole_cards.push_back(GetCards(hole));
  }
  if (const auto piece = StrayPiece(board)) {
    throw ArgumentError(fmt::format("{} on the board is no card.", *piece));
  }
  Cards next_board = GetCards(board);
  CardSet known = 0;
  for (const Cards& hole : hole_cards) {
    for (const CardSet card : hole) AddDistinct(known, card);
  }
  for (const CardSet card : next_board) AddDistinct(known, card);

  CardSet seen = ParseHand(dead) | ParseHand(board) | (known & kDeck);
  for (const std::string& hole : holes) seen |= ParseHand(hole);
  if (seen == kDeck) return;
  next_board.emplace_back();

  std::vector<HandValue> values(holes.size());
  for (const CardSet card : Hands(0, seen, 1)) {
    next_board.back() = card;
    std::ranges::transform(hole_cards, values.begin(),
                           [&](const Cards& hole) { return BestHand(hole, next_board).value; });
    CountShowdown(values, 1, wins, ties, losses);
    ++total;
  }
}

}  // namespace rivelane::HoldemHand
