// The far end of the WebSocket: the login, joining and leaving a room, and purchases. The hands are
// the dealer's.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "server/account.h"
#include "server/dealer.h"
#include "support/loopback_server.h"

namespace rivelane {

class GameServer {
 public:
  // `site` is where the photos are.
  GameServer(Account& account, std::string site) : account_(account), site_(std::move(site)) {}

  void Receive(const LoopbackServer::Peer& peer, const std::string& frame);

 private:
  // Each gives whether the request was in order.
  bool Serve(const LoopbackServer::Peer& peer, const Protobuf::ClientReq& req);
  bool LogIn(const LoopbackServer::Peer& peer, const Protobuf::ClientReq& req);
  bool Join(std::uint64_t room_id);
  bool Leave();
  bool Credit(const std::string& transaction);

  Account& account_;
  const std::string site_;
  LoopbackServer::Peer client_;  // Whoever logged in last.
  std::uint64_t room_id_ = 0;    // It outlasts a lost connection, though the hand does not.
  std::optional<Dealer> dealer_;
  Deck deck_;
  std::set<std::string> credited_;
};

}  // namespace rivelane
