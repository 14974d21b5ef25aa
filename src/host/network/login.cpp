/*
 * Turns a room's id into a host number and that number into a socket address, and drops the
 * sign-in flag once the socket is gone.
 */
#include "host/network/login.h"

#include <fmt/format.h>

#include "base/strings.h"
#include "foundation/credentials/local_storage.h"
#include "host/network/socket.h"

namespace rivelane {
namespace {

constexpr int kHostIdShift = 48;
constexpr std::string_view kGamePort = "3001";

}  // namespace

int Login::GetHostID(std::uint64_t roomID) {
  // The cast drops bits 56 and up: 0x0107000000000000 shifts to 0x0107 and gives 7.
  return static_cast<std::uint8_t>(roomID >> kHostIdShift);
}

std::string Login::GetHostURL(std::string_view url, int hostId) {
  // An address that has the port already is kept, so it is not added twice.
  const std::string with_port = Contains(url, kGamePort)
                                    ? std::string(url)
                                    : ReplaceAll(url, ".com", fmt::format(".com:{}", kGamePort));
  // Two digits at least, and a sign takes a place of its own.
  return ReplaceAll(with_port, "-lb", fmt::format("{:0{}}", hostId, hostId < 0 ? 3 : 2));
}

bool Login::IsSocketLogin() {
  // Reopening the socket does not bring the flag back.
  if (!Socket::IsOpen()) IsSocketLogind = false;
  return IsSocketLogind;
}

void Login::SaveKeys(std::string_view id, std::string_view password) {
  LocalStorage::SetLogin(id, password);
}

void Login::DeleteKeys() { LocalStorage::EraseLogin(); }

}  // namespace rivelane
