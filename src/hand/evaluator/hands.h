// Every way to deal the rest of a hand, one mask at a time and without allocating:
//
//   for (const CardSet board : Hands(flop, pockets, 5)) ...
#pragma once

#include <array>
#include <iterator>

#include "hand/evaluator/cards.h"

namespace rivelane::HoldemHand {

class Hands {
 public:
  // `shared`, filled up to `number_of_cards` with cards that are not dead. Single cards are dealt
  // from the lowest up, and several from the highest down. If `shared` is already too large, or
  // more than seven cards are wanted, the one hand is the empty mask.
  Hands(CardSet shared, CardSet dead, int number_of_cards);

  // Every hand of one to seven cards; none for another size.
  explicit Hands(int number_of_cards);

  class Iterator {
   public:
    using value_type = CardSet;
    using difference_type = std::ptrdiff_t;

    explicit Iterator(const Hands& hands);

    CardSet operator*() const { return dealt_[hands_->missing_]; }
    bool operator==(std::default_sentinel_t) const { return done_; }
    void operator++(int) { ++*this; }

    // Like an odometer: the last card that can still move on does, and those after it follow.
    Iterator& operator++() {
      int turn = hands_->missing_ - 1;
      while (turn >= 0 && places_[turn] == hands_->stock_size_ - hands_->missing_ + turn) --turn;
      done_ = turn < 0;
      if (!done_) DealFrom(turn, places_[turn] + 1);
      return *this;
    }

   private:
    void DealFrom(int turn, int place) {
      for (; turn < hands_->missing_; ++turn, ++place) {
        places_[turn] = place;
        dealt_[turn + 1] = dealt_[turn] | hands_->stock_[place];
      }
    }

    const Hands* hands_;
    bool done_;
    std::array<int, kShowdownSize> places_{};         // Where in the stock each card is from.
    std::array<CardSet, kShowdownSize + 1> dealt_{};  // The hand after 0, 1, 2, ... cards.
  };

  Iterator begin() const { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  CardSet shared_ = 0;
  int missing_ = 0;
  ByCard<CardSet> stock_{};  // The cards that can be dealt, in the order of dealing.
  int stock_size_ = 0;
};

}  // namespace rivelane::HoldemHand
