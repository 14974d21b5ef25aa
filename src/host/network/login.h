// Which game host a room is on, and what the scripts note about signing in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rivelane {

class Login {
 public:
  enum class ErrorType {
    None = 0,
    Register = 1,
    Account = 2,
    UpdateExternalLink = 3,
    UpdateExternalLink_User = 4,
    UpdateExternalLinkActive = 5,
    UpdateExternalLink_CancelFromUser = 6,
    UpdateExternalLink_ConnectFailed = 7,
    WebLogin = 8,
    SocketIsNotOpen = 9,
    SocketLogin = 10,
    Socket = 11,
  };

  // Bits 48 to 55 of a room's id.
  static int GetHostID(std::uint64_t roomID);

  // One host's address from the load balancer's: "wss://game-lb.example.com/" and 7 give
  // "wss://game07.example.com:3001/".
  static std::string GetHostURL(std::string_view url, int hostId);

  // IsSocketLogind, which is cleared first if the socket is not open.
  static bool IsSocketLogin();

  // In the credential store.
  static void SaveKeys(std::string_view id, std::string_view password);
  static void DeleteKeys();

  // Only the scripts set these.
  static inline ErrorType Error = ErrorType::None;
  static inline bool IsSocketLogind = false;
};

}  // namespace rivelane
