/*
 * Serves one logged-in client: each binary frame is parsed as a request, dispatched by its kind,
 * and answered or refused. A login decides which connection is the client, and the other requests
 * count only from that one. The room number, the account's money and the credited purchases
 * outlast a connection, while a login drops the dealer, so a client has to join a room again
 * before it can play.
 */
#include "server/game_server.h"

#include <functional>
#include <utility>

#include "protocol/codec.h"
#include "protocol/messages.h"

namespace rivelane {
namespace {

using Peer = LoopbackServer::Peer;
using Protobuf::ClientReq;
using Protobuf::ServerRes;

constexpr std::int64_t kChipsInAPack = 100'000;

void Send(const Peer& peer, const ServerRes& res) {
  peer.SendBinary(std::string(AsText(Protobuf::Encode(res))));
}

}  // namespace

void GameServer::Receive(const Peer& peer, const std::string& frame) {
  if (Serve(peer, Protobuf::Parse<ClientReq>(AsBytes(frame)))) return;
  ServerRes refusal;
  refusal.mutable_header()->set_code(Protobuf::RoomInvalidRequest);
  Send(peer, refusal);
}

bool GameServer::Serve(const Peer& peer, const ClientReq& req) {
  if (req.has_login()) return LogIn(peer, req);
  // A connection that a later login has replaced fails here, so it can no longer act for the
  // player.
  if (peer.Id() != client_.Id()) return false;
  switch (req.Request_case()) {
    case ClientReq::kJoinRoom: return Join(req.joinroom().roomid());
    case ClientReq::kLeaveRoom: return Leave();
    // Before a room is joined there is no dealer, and the request is refused instead of reaching
    // into an empty optional.
    case ClientReq::kStartGame: return dealer_ && dealer_->StartHand(deck_);
    case ClientReq::kChooseAction: return dealer_ && dealer_->Choose(req.chooseaction().action());
    case ClientReq::kCompleteBilling: return Credit(req.completebilling().markettransid());
    default: return false;
  }
}

bool GameServer::LogIn(const Peer& peer, const ClientReq& req) {
  if (!account_.Admits(req.login().userid(), req.login().accesstoken())) return false;
  // The new peer is already in place when the old one is closed.
  std::exchange(client_, peer).Close("logged in elsewhere");
  // The dealer sends through the copy of the peer it was given in Join, which is now the replaced
  // one.
  dealer_.reset();

  ServerRes res;
  auto& user = *res.mutable_login()->mutable_user();
  user.set_nickname(account_.player.name);
  user.set_picture(account_.player.photo);
  user.set_money(account_.player.money);
  // Zero stands for no room and is not reported.
  if (room_id_ != 0) res.mutable_login()->add_roomidlist(room_id_);
  Send(client_, res);
  return true;
}

bool GameServer::Join(std::uint64_t room_id) {
  // Ids count from 1: of the 12 rooms, id 12 is the entry at index 11, while 0 and 13 are refused.
  if (room_id < 1 || room_id > std::size(kRooms)) return false;
  room_id_ = room_id;
  // Joining again replaces the dealer, and with it any hand in progress.
  dealer_.emplace(kRooms[room_id - 1], account_.player, site_, std::bind_front(Send, client_));

  ServerRes res;
  auto& joined = *res.mutable_joinroom();
  joined.set_roomid(room_id);
  joined.set_seatno(Dealer::kPlayerSeat);
  joined.set_maxplayers(Dealer::kSeats);
  joined.set_tablejson(dealer_->TableJson());
  Send(client_, res);
  return true;
}

bool GameServer::Leave() {
  dealer_.reset();
  ServerRes res;
  // The answer names the room just left, or 0 if there was none.
  res.mutable_leaveroom()->set_roomid(std::exchange(room_id_, 0));
  Send(client_, res);
  return true;
}

// A real server would show the receipt to the store. A purchase whose answer was lost is reported
// again, and must not count twice.
bool GameServer::Credit(const std::string& transaction) {
  // A repeated id fails to insert and adds nothing, but the answer still carries the current
  // balance.
  if (credited_.insert(transaction).second) account_.player.money += kChipsInAPack;
  ServerRes res;
  res.mutable_completebilling()->set_bankmoney(account_.player.money);
  Send(client_, res);
  return true;
}

}  // namespace rivelane
