/*
 * Makes keys and checks them without a store: the id is computed anew from the password at login,
 * and a match yields a random token that later calls must show.
 */
#include "server/account.h"

#include <array>
#include <cstring>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "base/bytes.h"
#include "base/errors.h"

namespace rivelane {
namespace {

std::string NewSecret() {
  std::array<std::uint8_t, 16> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw Error("there are no random numbers");
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::uint64_t IdOf(std::string_view password) {
  std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
  SHA256(AsBytes(password).data(), password.size(), digest.data());
  std::uint64_t id = 0;
  std::memcpy(&id, digest.data(), sizeof id);
  // The shift clears the top bit, so the id is at most 2^63 - 1.
  return id >> 1;  // Lua's integers are signed.
}

}  // namespace

Account::Keys Account::Register() {
  const std::string password = NewSecret();
  return {IdOf(password), password};
}

std::optional<std::string> Account::LogIn(const Keys& keys) {
  if (keys.user_id != IdOf(keys.password)) return std::nullopt;
  user_id_ = keys.user_id;
  access_token_ = NewSecret();
  return access_token_;
}

bool Account::Admits(std::uint64_t user_id, std::string_view access_token) const {
  // Before the first login the token is an empty optional, which equals no string, so nobody is
  // admitted, not even with the id 0.
  return user_id == user_id_ && access_token == access_token_;
}

}  // namespace rivelane
