// The one player that the example's servers know at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/house.h"

namespace rivelane {

class Account {
 public:
  struct Keys {
    std::uint64_t user_id;
    std::string password;
  };

  explicit Account(Player player) : player(std::move(player)) {}

  // An id is a digest of its password, so that keys hold from run to run though the server stores
  // nothing.
  static Keys Register();

  // Gives the access token, which replaces the one before; nothing if the keys are wrong.
  std::optional<std::string> LogIn(const Keys& keys);

  bool Admits(std::uint64_t user_id, std::string_view access_token) const;

  Player player;

 private:
  std::uint64_t user_id_ = 0;
  std::optional<std::string> access_token_;
};

}  // namespace rivelane
