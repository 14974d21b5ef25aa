#include "host/network/socket.h"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/immortal.h"
#include "base/scope_exit.h"
#include "engine/core/time.h"
#include "foundation/debug.h"
#include "host/app.h"
#include "host/network/login.h"
#include "net/time_to_live.h"
#include "net/web_socket.h"
#include "protocol/codec.h"
#include "protocol/messages.h"

namespace rivelane {
namespace {

constexpr const char* kGamePath = "ws/game?protocol=protobuf";
constexpr const char* kDisconnected = "socket disconnected";
constexpr int kMaxAttempts = 5;
constexpr double kAttemptGameSeconds = 60;
constexpr double maxTimeOut = 8;  // Real seconds that an awaited send waits.

struct SocketState {
  Shared<WebSocket> connection;
  // Attempts begun and closes asked for. Either ends the attempt that is running, even one that has
  // made no connection, so that it neither tries again nor leaves a connection behind.
  std::uint64_t turns = 0;
  std::int32_t taskId = 128;
  std::map<std::int32_t, Shared<Socket::Completion>> WaitTasks;
  std::vector<Shared<Socket::Completion>> CompletionPool;
};

SocketState& State() { return Immortal<SocketState>(); }

// Lets go of a connection that has ended. False if a newer one has taken its place already.
bool Retire(const Shared<WebSocket>& ws) {
  ws->closed.Clear();
  ws->failed.Clear();
  if (State().connection && State().connection != ws) return false;
  State().connection = nullptr;
  return true;
}

void OnClosed(const Shared<WebSocket>& ws, const std::string& message) {
  if (Retire(ws)) Debug::Log("OnClosed : " + message);
}

// In the open event itself, since the server's first frames, or its close, may be right behind it.
// The last two handlers keep the connection alive until one of them is called.
void OnOpen(const Shared<WebSocket>& ws) {
  ws->failed.Clear();
  ws->binary_received.Add(App::OnBinary);
  ws->closed.Add([ws](int, const std::string& message) { OnClosed(ws, message); });
  ws->failed.Add([ws](const std::string& failure) {
    if (Retire(ws)) Debug::LogError("OnError : " + failure);
  });
}

// What one attempt knows of the connection that it made. It watches that one alone: a newer
// attempt may have replaced it, and what happens to the newer one is that attempt's business.
struct Attempt {
  bool IsCurrent() const {
    const Shared<WebSocket> own = connection.lock();
    return own && own == State().connection;
  }
  bool IsOvertaken() const { return number != State().turns; }

  std::uint64_t number = 0;
  std::weak_ptr<WebSocket> connection;
  bool opened = false;
  bool failed = false;
};

enum class Outcome { Failed, Opened, Overtaken };

Shared<Attempt> ReplaceConnection(const std::string& address, const std::string& path_and_query) {
  Shared<WebSocket>& connection = State().connection;
  if (connection) std::exchange(connection, nullptr)->Close();

  auto attempt = MakeShared<Attempt>();
  attempt->number = ++State().turns;
  const auto on_failure = [attempt](const std::string& message) {
    attempt->failed = true;
    Debug::LogError("Connected FAILED! ex::" + message);
  };
  try {
    connection = MakeShared<WebSocket>(Uri(address).Resolve(path_and_query));
    attempt->connection = connection;
    connection->opened.Add([attempt, ws = std::weak_ptr(connection)] {
      attempt->opened = true;
      OnOpen(ws.lock());
    });
    connection->failed.Add(on_failure);
    connection->Open();
  } catch (const FormatError& error) {
    on_failure(error.what());
  }
  return attempt;
}

// An attempt that opened is done, even if the server has closed again by the time it is seen: the
// scripts have heard from that connection already.
Routine ConnectOnce(std::string address, std::string path_and_query, Shared<Outcome> outcome) {
  Socket::Address = address;
  Socket::PathAndQuery = path_and_query;
  const Shared<Attempt> attempt = ReplaceConnection(address, path_and_query);

  const double limit = Time::GameTime() + kAttemptGameSeconds;
  while (attempt->IsCurrent() && !attempt->opened && !attempt->failed &&
         Time::GameTime() <= limit) {
    co_yield kNextFrame;
  }
  if (attempt->opened) {
    *outcome = Outcome::Opened;
  } else if (attempt->IsOvertaken()) {
    *outcome = Outcome::Overtaken;
  } else {
    *outcome = Outcome::Failed;
    Socket::Close();
  }
}

void SendInternal(const Protobuf::ClientReq& req) {
  State().connection->Send(Protobuf::Encode(req));
}

Shared<Socket::Completion> PopCompletion() {
  auto& pool = State().CompletionPool;
  if (pool.empty()) return MakeShared<Socket::Completion>();
  Shared<Socket::Completion> completion = std::move(pool.back());
  pool.pop_back();
  return completion;
}

void PushCompletion(const Shared<Socket::Completion>& completion) {
  *completion = {};
  State().CompletionPool.push_back(completion);
}

}  // namespace

Routine Socket::Open(std::string url) {
  const std::string path = kGamePath;
  const auto outcome = MakeShared<Outcome>(Outcome::Failed);
  for (int attempt = 0; attempt < kMaxAttempts && *outcome == Outcome::Failed; ++attempt) {
    co_yield ConnectOnce(url, path, outcome);
  }
}

Routine Socket::OpenWithHostId(const std::string& url, int hostId) {
  return Open(Login::GetHostURL(url, hostId));
}

Routine Socket::Connect(std::string address, std::string pathAndQuery) {
  return ConnectOnce(std::move(address), std::move(pathAndQuery),
                     MakeShared<Outcome>(Outcome::Failed));
}

bool Socket::IsOpen() { return State().connection && State().connection->IsOpen(); }

bool Socket::Close() {
  Debug::Log("Socket Close");
  ++State().turns;
  if (const auto ws = std::exchange(State().connection, nullptr)) ws->Close();
  return true;
}

void Socket::Send(const Protobuf::ClientReq& req) {
  Debug::Log(Protobuf::ToString(req));
  if (!IsOpen()) throw Error(kDisconnected);
  SendInternal(req);
}

void Socket::SendFromLua(const Bytes& data) {
  if (!State().connection) throw Error(kDisconnected);
  State().connection->Send(data);
}

Routine Socket::SendAsync(Shared<Protobuf::ClientReq> req) {
  if (!IsOpen()) throw Error(kDisconnected);
  if (!req->has_header()) throw NullReferenceError("the request has no header");

  const std::int32_t task = State().taskId++;
  const Shared<Completion> completion = PopCompletion();
  State().WaitTasks[task] = completion;
  const ScopeExit release([task, &completion] {
    State().WaitTasks.erase(task);
    PushCompletion(completion);
  });
  req->mutable_header()->set_taskid(task);
  SendInternal(*req);

  // The answer can only come on the connection that the request went out on.
  const std::weak_ptr<WebSocket> connection = State().connection;
  const double limit = Time::RealtimeSinceStartup() + maxTimeOut;
  while (!completion->IsCompleted) {
    if (!IsOpen() || State().connection != connection.lock()) throw Error(kDisconnected);
    if (Time::RealtimeSinceStartup() >= limit) {
      throw TimeoutError(fmt::format("task {} got no answer in {} seconds", task, maxTimeOut));
    }
    co_yield kNextFrame;
  }
  if (!State().connection) throw Error(kDisconnected);
  co_yield completion->Res;
}

const std::map<std::int32_t, Shared<Socket::Completion>>& Socket::WaitTasks() {
  return State().WaitTasks;
}

Shared<WebSocket> Socket::GetSocket() { return State().connection; }

int Socket::TTL() { return DefaultTimeToLive(); }

}  // namespace rivelane
