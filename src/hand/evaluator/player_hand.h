// A player's pocket and the board as one object, which compares by the strength of the two.
#pragma once

#include <compare>
#include <functional>
#include <string>
#include <string_view>

#include "hand/evaluator/cards.h"
#include "hand/evaluator/hand_value.h"

namespace rivelane::HoldemHand {

class Hand {
 public:
  Hand() = default;
  Hand(std::string_view pocket, std::string_view board);

  const std::string& PocketCards() const { return pocket_; }
  const std::string& Board() const { return board_; }
  CardSet PocketMask() const { return ParseHand(pocket_); }
  CardSet BoardMask() const { return ParseHand(board_); }
  CardSet MaskValue() const { return mask_; }
  HandValue Value() const { return value_; }
  std::string ToString() const { return pocket_ + " " + board_; }

  // A text that the parser refuses leaves the hand as it was.
  void SetPocketCards(std::string_view pocket) { *this = Hand(pocket, board_); }
  void SetBoard(std::string_view board) { *this = Hand(pocket_, board); }
  void SetPocketMask(CardSet pocket) { SetPocketCards(MaskToString(pocket)); }
  void SetBoardMask(CardSet board) { SetBoard(MaskToString(board)); }

  bool operator==(const Hand& other) const { return value_ == other.value_; }
  std::weak_ordering operator<=>(const Hand& other) const { return value_ <=> other.value_; }

 private:
  std::string pocket_;
  std::string board_;
  CardSet mask_ = 0;
  HandValue value_ = 0;
};

}  // namespace rivelane::HoldemHand

template <>
struct std::hash<rivelane::HoldemHand::Hand> {
  std::size_t operator()(const rivelane::HoldemHand::Hand& hand) const { return hand.Value(); }
};
