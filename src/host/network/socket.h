// The one connection to the game server: a WebSocket with one message in each binary frame. What
// arrives goes to the scripts undecoded. There is no heartbeat and no reconnecting here: the
// scripts decide when to open, send and close. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "engine/routines/routine.h"
#include "protocol/messages_fwd.h"

namespace rivelane {

class WebSocket;

class Socket {
 public:
  // Where an awaited send expects its answer. Nothing in the host fills one in.
  struct Completion {
    bool IsCompleted = false;
    Shared<Protobuf::ServerRes> Res;
  };

  // Up to five attempts at the game's path below `url`. Ask IsOpen afterwards.
  static Routine Open(std::string url);
  static Routine OpenWithHostId(const std::string& url, int hostId);

  // One attempt, which replaces any connection that there is.
  static Routine Connect(std::string address, std::string pathAndQuery);

  static bool IsOpen();
  // Also ends an Open or Connect that is running, which then makes no further attempt.
  static bool Close();

  // Throws unless the connection is open.
  static void Send(const Protobuf::ClientReq& req);

  // For a request that the scripts have encoded. Throws if there is no connection; one that is
  // still being made drops it.
  static void SendFromLua(const Bytes& data);

  // Stamps a task number on the request's header, sends it, and yields the answer of that task's
  // Completion. Throws a TimeoutError if the connection ends or the answer takes too long.
  static Routine SendAsync(Shared<Protobuf::ClientReq> req);
  static const std::map<std::int32_t, Shared<Completion>>& WaitTasks();

  // Null when closed.
  static Shared<WebSocket> GetSocket();

  static int TTL();

  // Of the last attempt.
  static inline std::optional<std::string> Address;
  static inline std::optional<std::string> PathAndQuery;
};

}  // namespace rivelane
