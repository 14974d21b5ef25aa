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
  ws->failed.Add([ws](const std::string&) { Retire(ws); });
}

// Gives a flag that is set if the new connection cannot be made.
Shared<bool> ReplaceConnection(const std::string& address, const std::string& path_and_query) {
  Shared<WebSocket>& connection = State().connection;
  if (connection) connection->Close();

  auto failed = MakeShared<bool>(false);
  const auto on_failure = [failed](const std::string& message) {
    *failed = true;
    Debug::LogError("Connected FAILED! ex::" + message);
  };
  try {
    connection = MakeShared<WebSocket>(Uri(address).Resolve(path_and_query));
    connection->opened.Add([ws = std::weak_ptr(connection)] { OnOpen(ws.lock()); });
    connection->failed.Add(on_failure);
    connection->Open();
  } catch (const FormatError& error) {
    on_failure(error.what());
  }
  return failed;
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
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    co_yield Connect(url, path);
    if (IsOpen()) co_return;
  }
}

Routine Socket::OpenWithHostId(const std::string& url, int hostId) {
  return Open(Login::GetHostURL(url, hostId));
}

Routine Socket::Connect(std::string address, std::string pathAndQuery) {
  Address = address;
  PathAndQuery = pathAndQuery;
  const Shared<bool> failed = ReplaceConnection(address, pathAndQuery);

  const double limit = Time::GameTime() + kAttemptGameSeconds;
  while (State().connection && !IsOpen() && !*failed && Time::GameTime() <= limit) {
    co_yield kNextFrame;
  }
  if (!IsOpen()) Close();
}

bool Socket::IsOpen() { return State().connection && State().connection->IsOpen(); }

bool Socket::Close() {
  Debug::Log("Socket Close");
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

  const double limit = Time::RealtimeSinceStartup() + maxTimeOut;
  while (!completion->IsCompleted) {
    if (!IsOpen() || Time::RealtimeSinceStartup() >= limit) {
      throw TimeoutError(fmt::format("task {} got no answer", task));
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
