// What a profile shows of the web server's records of a user. The fields are named as its keys.
#pragma once

#include <cstdint>
#include <string>

namespace rivelane::Structs {

struct UserInfo {
  std::string photo_url;
  std::int64_t profile_top_symbol = 0;    // A crown.
  std::int64_t profile_left_symbol = 0;   // A ring.
  std::int64_t profile_right_symbol = 0;  // A bracelet.
  std::int32_t profile_left_symbol_count = 0;
};

struct UserPlaySummary {
  std::int64_t total_hands = 0;
  std::int64_t total_raise = 0;
  std::int64_t fold_on_preflop = 0;
  std::int64_t fold_on_flop = 0;
  std::int64_t fold_on_turn = 0;
  std::int64_t fold_on_river = 0;
};

}  // namespace rivelane::Structs
