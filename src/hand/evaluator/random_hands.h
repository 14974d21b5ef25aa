// Hands dealt at random, for sampling what is too large to enumerate. Not for dealing a real game:
// the generator is predictable.
#pragma once

#include <chrono>
#include <functional>
#include <iterator>
#include <optional>
#include <random>

#include "hand/evaluator/cards.h"

namespace rivelane::HoldemHand {

// `number_of_cards` cards that are not dead. Throws ArgumentError if the deck has too few left.
CardSet GetRandomHand(CardSet dead, int number_of_cards, std::mt19937& random);

// `shared`, filled up to `number_of_cards` again and again: so many times, or for so long. It can
// be walked once, and each has a seed of its own.
class RandomHands {
 public:
  using Seconds = std::chrono::duration<double>;

  RandomHands(CardSet shared, CardSet dead, int number_of_cards, int trials);
  RandomHands(CardSet shared, CardSet dead, int number_of_cards, Seconds duration);
  RandomHands(int number_of_cards, int trials) : RandomHands(0, 0, number_of_cards, trials) {}
  RandomHands(int number_of_cards, Seconds duration)
      : RandomHands(0, 0, number_of_cards, duration) {}

  struct Iterator {
    using value_type = CardSet;
    using difference_type = std::ptrdiff_t;

    CardSet operator*() const { return *hand; }
    bool operator==(std::default_sentinel_t) const { return !hand; }
    void operator++(int) { ++*this; }
    Iterator& operator++() { return *this = source->begin(); }

    RandomHands* source;
    std::optional<CardSet> hand;
  };

  Iterator begin();
  std::default_sentinel_t end() const { return {}; }

 private:
  CardSet shared_;
  CardSet dead_;
  int number_of_cards_;
  std::function<bool()> wants_another_;
  std::mt19937 random_{std::random_device()()};
};

}  // namespace rivelane::HoldemHand
