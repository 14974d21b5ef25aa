// Everything that the example's scripts talk to, on one free loopback port: the configuration host,
// the bundle host, the web server and the game server.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "base/json.h"
#include "server/account.h"
#include "server/game_server.h"
#include "support/loopback_server.h"

namespace rivelane {

class ExampleServer {
 public:
  // `example` is the folder that holds site/ and bundle/.
  explicit ExampleServer(const std::filesystem::path& example);
  ~ExampleServer() { http_.reset(); }

  // For the setting "config_host".
  std::string Url() const { return http_->Url(); }

  // Ends the newest WebSocket without a word, as a bad network would.
  void CutConnection();

  LoopbackServer& Http() { return *http_; }

 private:
  void ServeFiles(const std::filesystem::path& example);
  void ServeWebCalls();
  void ServeGame();
  void Answer(const std::string& call, std::function<Json(const Json& request)> answer);

  // It is made first, for its address, and ends first, since its thread uses the rest.
  std::optional<LoopbackServer> http_{std::in_place};
  Account account_;
  GameServer game_;
  std::mutex mutex_;
  LoopbackServer::Peer newest_socket_;
};

}  // namespace rivelane
