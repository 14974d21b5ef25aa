/*
 * Draws evenly from one generator, which is seeded at the first call.
 */
#include "engine/core/random.h"

#include <random>

namespace rivelane {

int Random::Range(int from, int to) {
  static std::mt19937 generator(std::random_device{}());
  if (from == to) return from;
  using Between = std::uniform_int_distribution<int>;
  // The distribution includes both its ends, so the `to` end moves in by one: Range(1, 4) draws 1
  // to 3, and Range(4, 1) draws 2 to 4.
  return (from < to ? Between(from, to - 1) : Between(to + 1, from))(generator);
}

}  // namespace rivelane
