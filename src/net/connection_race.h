// Reaching a host that has several addresses. Tried one after another, an address that swallows
// what is sent to it, such as an IPv6 route that leads nowhere, would hold up the others for the
// whole connect time-out; here the next one starts once the one before has failed or has had a
// head start without an answer, and the first to connect wins.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <boost/asio/steady_timer.hpp>

#include "net/transport.h"

namespace rivelane {

// How long an address is tried alone before the next one is tried beside it, as libcurl does.
constexpr std::chrono::milliseconds kConnectHeadStart(200);

// Belongs to the thread that runs its executor: call it from there only.
class ConnectionRace : public std::enable_shared_from_this<ConnectionRace> {
 public:
  using Endpoints = std::vector<boost::asio::ip::tcp::endpoint>;
  // The socket that connected, or the error of the last address to fail.
  using Done = std::function<void(Transport::ErrorCode, Transport::Socket)>;

  // Tries `endpoints` in their order. `done` is called once, on the executor's thread, and never
  // after Cancel.
  static std::shared_ptr<ConnectionRace> Start(Transport::executor_type executor,
                                               Endpoints endpoints, Done done,
                                               std::chrono::milliseconds head_start);

  // Gives up on every address that is still being tried.
  void Cancel();

 private:
  ConnectionRace(Transport::executor_type executor, Endpoints endpoints, Done done,
                 std::chrono::milliseconds head_start);

  void TryNext();
  void Tried(Transport::Socket& socket, Transport::ErrorCode error);
  void Finish(Transport::ErrorCode error, Transport::Socket socket);

  const Transport::executor_type executor_;
  const Endpoints endpoints_;
  Done done_;
  const std::chrono::milliseconds head_start_;

  std::size_t started_ = 0;
  std::size_t failed_ = 0;
  bool finished_ = false;
  std::deque<Transport::Socket> sockets_;  // Kept in place while their connects run.
  boost::asio::steady_timer head_start_timer_{executor_};
  // Each head start knows its number, since one that has run out may still be waiting to be
  // told so when a failure has started the next address already.
  std::size_t head_starts_ = 0;
};

}  // namespace rivelane
