// A real HTTP and WebSocket server on a free port of 127.0.0.1, plain or under TLS, that can also
// misbehave. Any thread may call anything here; handlers run one at a time on the server's thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/certificate.h"

namespace rivelane {

class LoopbackServer {
  class Core;
  class Connection;

 public:
  using Headers = std::map<std::string, std::string>;

  struct Request {
    std::string method;
    std::string target;  // The path and the query.
    Headers headers;     // Names are in lower case.
    std::string body;
    int connection = 0;  // Connections are numbered from 1 as they come.
  };

  struct Reply {
    int status = 200;
    std::string body;
    Headers headers;
  };

  // A handle on one client's connection. What it is told happens in order, and nothing happens
  // once the connection or the server is gone.
  class Peer {
   public:
    Peer() = default;

    int Id() const { return id_; }

    // To a held request.
    void Answer(Reply reply) const;

    // To a WebSocket. A message is cut into frames of at most `fragment_size` bytes.
    void SendBinary(std::string message, std::size_t fragment_size = SIZE_MAX) const;
    void SendText(std::string message) const;
    void Close(std::string reason, std::uint16_t code = 1000) const;

    // To either: bytes outside any protocol, and an end without a word.
    void SendRaw(std::string bytes) const;
    void Cut() const;

   private:
    friend Connection;

    Peer(std::weak_ptr<Connection> connection, int id)
        : connection_(std::move(connection)), id_(id) {}

    std::weak_ptr<Connection> connection_;
    int id_ = 0;
  };

  // Any of them may be empty.
  struct SocketHandlers {
    std::function<void(const Peer&)> on_open;
    std::function<void(const Peer&, const std::string& message)> on_binary;
    std::function<void(const Peer&)> on_end;
  };

  // With a certificate it speaks https and wss, and nothing else.
  explicit LoopbackServer(const std::optional<Certificate>& certificate = std::nullopt);

  // Cuts every connection. Declare the server after whatever its handlers use.
  ~LoopbackServer();

  std::uint16_t Port() const;
  std::string Url(const std::string& path = "/") const;
  std::string SocketUrl(const std::string& path = "/") const;

  // A path is matched whole, without the query; its newest route counts. Others answer 404.
  void Serve(const std::string& path, Reply reply);
  void Route(const std::string& path, std::function<Reply(const Request&)> handler);
  void RouteSocket(const std::string& path, SocketHandlers handlers);

  // The handler answers through the peer: later, wrongly or never. With none, never.
  void Hold(const std::string& path, std::function<void(const Peer&, const Request&)> handler = {});

  // Every request so far, oldest first, WebSocket handshakes among them.
  std::vector<Request> Requests() const;
  // For a long run, in which that list would only grow.
  void ForgetRequests();

 private:
  std::unique_ptr<Core> core_;
};

}  // namespace rivelane
