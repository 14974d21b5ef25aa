// Lookup tables are stated as the rule that fills them, and the compiler does the filling.
#pragma once

#include <array>

namespace rivelane::HoldemHand {

// The table whose entry i is rule(i).
template <class Entry, int kSize, class Rule>
constexpr std::array<Entry, kSize> Tabulate(Rule rule) {
  std::array<Entry, kSize> table{};
  for (int index = 0; Entry & entry : table) entry = rule(index++);
  return table;
}

}  // namespace rivelane::HoldemHand
