/*
 * Serves HTTP and WebSocket clients on a loopback port from one background thread, over TLS if
 * given a certificate. Core accepts connections and keeps the services by path; a Connection reads
 * a request, has Core note it and look it up, then calls the handler or upgrades to a WebSocket.
 * Handlers run on the server thread. Output may come from any thread: Peer posts it to the server
 * thread, where each connection runs its steps one at a time.
 */
#include "support/loopback_server.h"

#include <deque>
#include <mutex>
#include <thread>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <fmt/format.h>

#include "base/strings.h"
#include "net/transport.h"

namespace rivelane {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using ErrorCode = Transport::ErrorCode;

// 64 MiB. A larger body fails the read, which ends the connection without a reply.
constexpr std::uint64_t kMaxBodySize = 64 << 20;

// What the server does for one path: `socket` if it is set, else `on_request`.
struct Service {
  std::function<void(const LoopbackServer::Peer&, const LoopbackServer::Request&)> on_request;
  std::optional<LoopbackServer::SocketHandlers> socket;
};

// Content-Length is always added from the body, so a client that keeps the connection open knows
// where the reply ends.
std::string Serialize(const LoopbackServer::Reply& reply) {
  const std::string reason(http::obsolete_reason(static_cast<http::status>(reply.status)));
  std::string text = fmt::format("HTTP/1.1 {} {}\r\n", reply.status, reason);
  for (const auto& [name, value] : reply.headers) text += fmt::format("{}: {}\r\n", name, value);
  return text + fmt::format("Content-Length: {}\r\n\r\n", reply.body.size()) + reply.body;
}

}  // namespace

class LoopbackServer::Core {
 public:
  explicit Core(const std::optional<Certificate>& certificate);
  ~Core();

  void SetService(const std::string& path, Service service) {
    const std::scoped_lock lock(mutex_);
    services_[path] = std::move(service);
  }

  // Notes the request, and gives what is to be done with it.
  std::optional<Service> Receive(const Request& request) {
    const std::scoped_lock lock(mutex_);
    requests_.push_back(request);
    // Only the path selects the service: "/a?b=1" finds "/a". Without a '?', find gives npos and
    // the whole target is used. The request noted above keeps its query.
    const auto found = services_.find(request.target.substr(0, request.target.find('?')));
    // Gives a copy, so the handler runs without the mutex and may itself change services or ask
    // for the requests.
    return found == services_.end() ? std::nullopt : std::optional(found->second);
  }

  std::vector<Request> Requests() {
    const std::scoped_lock lock(mutex_);
    return requests_;
  }

  void ForgetRequests() {
    const std::scoped_lock lock(mutex_);
    requests_.clear();
  }

  void Forget(int connection) { connections_.erase(connection); }
  SSL_CTX* Tls() const { return tls_.get(); }
  std::uint16_t Port() const { return port_; }

 private:
  void Accept();

  TlsContext tls_{nullptr, SSL_CTX_free};
  asio::io_context context_{1};
  // Port 0 lets the system choose a free one. The acceptor is listening once constructed, so the
  // port can be read right after it and clients may connect from then on.
  asio::basic_socket_acceptor<asio::ip::tcp, Transport::executor_type> acceptor_{
      context_.get_executor(), {asio::ip::address_v4::loopback(), 0}};
  const std::uint16_t port_ = acceptor_.local_endpoint().port();
  // Holds the connections that have not ended. A Peer has only a weak reference, so keeping one
  // does not keep its connection open.
  std::map<int, std::shared_ptr<Connection>> connections_;
  int last_id_ = 0;

  std::mutex mutex_;  // Guards the two below; the rest is the server thread's.
  std::map<std::string, Service> services_;
  std::vector<Request> requests_;

  // Declared last so that it is destroyed first: its join waits for the server thread before the
  // members that thread uses go away.
  std::jthread thread_;
};

class LoopbackServer::Connection : public std::enable_shared_from_this<Connection> {
 public:
  // One piece of output. It runs when those before it are done, and sees that Next is called.
  using Step = std::function<void(Connection&)>;

  Connection(Core& core, int id, Transport::Socket socket)
      : core_(core), id_(id), executor_(socket.get_executor()), stream_(std::move(socket)) {}

  static void Queue(const std::weak_ptr<Connection>& target, Step step) {
    auto self = target.lock();
    if (!self) return;
    // Copied before the call, because the lambda moves `self` away and arguments have no fixed
    // order of evaluation.
    const Transport::executor_type executor = self->executor_;
    asio::post(executor, [self = std::move(self), step = std::move(step)]() mutable {
      if (self->ended_) return;
      self->steps_.push_back(std::move(step));
      // Starts the step only if none is running; otherwise Next gets to it. Of two quick SendRaw
      // calls, the first runs at once and the second waits until the first is written.
      if (self->steps_.size() == 1) self->steps_.front()(*self);
    });
  }

  void Start() {
    if (!core_.Tls()) return ReadRequest();
    stream_.next_layer().StartTls({SSL_new(core_.Tls()), SSL_free}, Then(&Connection::ReadRequest));
  }

  // The bytes of these must last until the step is done.
  void WriteRaw(std::string_view bytes) { Write(bytes, &Connection::Next); }
  // Unlike WriteRaw, goes on to Replied, which also starts reading the next request.
  void WriteReply(std::string_view bytes) { Write(bytes, &Connection::Replied); }
  void WriteFragment(std::string_view bytes, bool is_text, bool is_last) {
    stream_.text(is_text);
    stream_.async_write_some(is_last, asio::const_buffer(bytes.data(), bytes.size()),
                             ThenAfterBytes(&Connection::Next));
  }

  void WriteClose(const std::string& reason, std::uint16_t code) {
    // Leads to End and not to Next, so steps queued after a close never run.
    stream_.async_close({static_cast<websocket::close_code>(code), reason}, Then(&Connection::End));
  }

  void End() {
    // A pending read and a pending write can both fail, so End may be called repeatedly; only the
    // first call acts, and `on_end` runs once.
    if (std::exchange(ended_, true)) return;
    // Forget may drop the last other reference, and the handlers are still needed after it.
    const auto self = shared_from_this();
    stream_.next_layer().Close();
    core_.Forget(id_);
    if (handlers_.on_end) handlers_.on_end(AsPeer());
  }

 private:
  Peer AsPeer() { return {weak_from_this(), id_}; }

  // Any failure ends the connection.
  Transport::Done Then(void (Connection::*next)()) {
    // The shared pointer keeps the connection alive for as long as the operation is pending.
    return [self = shared_from_this(), next](ErrorCode error) {
      error || self->ended_ ? self->End() : (*self.*next)();
    };
  }

  Transport::Transferred ThenAfterBytes(void (Connection::*next)()) {
    return [done = Then(next)](ErrorCode error, std::size_t) { done(error); };
  }

  void Write(std::string_view bytes, void (Connection::*next)()) {
    // Writes beneath the WebSocket layer, so the bytes go out without framing.
    asio::async_write(stream_.next_layer(), asio::const_buffer(bytes.data(), bytes.size()),
                      ThenAfterBytes(next));
  }

  void Next() {
    // Destroys the finished step and with it the bytes it owned, which is why this must wait until
    // the write is done.
    steps_.pop_front();
    if (!steps_.empty()) steps_.front()(*this);
  }

  void ReadRequest() {
    // A parser serves one message only, so each request gets a new one. `incoming_` is kept, as it
    // may already hold the start of the next request.
    parser_.emplace().body_limit(kMaxBodySize);
    http::async_read(stream_.next_layer(), incoming_, *parser_,
                     ThenAfterBytes(&Connection::Dispatch));
  }

  void Dispatch() {
    const auto& message = parser_->get();
    Request request{std::string(message.method_string()), std::string(message.target()), Headers(),
                    message.body(), id_};
    for (const auto& field : message) {
      // Names are in lower case, so tests look up "content-type" however the client spelt it. If a
      // field is repeated, the last value stays.
      request.headers[ToLower(std::string(field.name_string()))] = std::string(field.value());
    }

    const std::optional<Service> service = core_.Receive(request);
    if (!service) return AsPeer().Answer({.status = 404});
    if (service->socket) {
      handlers_ = *service->socket;
      // Each WriteFragment then goes out as one frame, divided just as the caller asked.
      stream_.auto_fragment(false);
      stream_.async_accept(message, Then(&Connection::Opened));
    } else if (service->on_request) {
      // No further request is read until this one is answered, so a handler may keep the Peer and
      // reply later.
      service->on_request(AsPeer(), request);
    }
  }

  void Replied() {
    // The client may have asked for the connection to close after this reply.
    if (!parser_->keep_alive()) return End();
    ReadRequest();
    Next();
  }

  void Opened() {
    if (handlers_.on_open) handlers_.on_open(AsPeer());
    ReadMessage();
  }

  void ReadMessage() {
    // The buffer still holds the previous message, and the next would be appended to it.
    incoming_.clear();
    stream_.async_read(incoming_, ThenAfterBytes(&Connection::Received));
  }

  void Received() {
    if (handlers_.on_binary && stream_.got_binary()) {
      handlers_.on_binary(AsPeer(), boost::beast::buffers_to_string(incoming_.data()));
    }
    // Text messages are dropped, but reading goes on: it is also how the stream notices a close or
    // a lost connection.
    ReadMessage();
  }

  Core& core_;
  const int id_;
  const Transport::executor_type executor_;
  websocket::stream<Transport, /*deflateSupported=*/false> stream_;
  boost::beast::flat_buffer incoming_;
  std::optional<http::request_parser<http::string_body>> parser_;
  SocketHandlers handlers_;
  // A deque leaves its elements in place when one is added at the back, so the bytes inside the
  // running step do not move.
  std::deque<Step> steps_;  // The first is running.
  bool ended_ = false;
};

LoopbackServer::Core::Core(const std::optional<Certificate>& certificate) {
  if (certificate) {
    tls_.reset(SSL_CTX_new(TLS_server_method()));
    certificate->Install(tls_.get());
  }
  // Must come before the thread starts, since run() returns at once if there is no work.
  Accept();
  thread_ = std::jthread([this] { context_.run(); });
}

// The thread ends when it has run out of work.
LoopbackServer::Core::~Core() {
  // Posted because the acceptor and the connections belong to the server thread. Each End removes
  // its own entry from the map, which is what finishes the loop.
  asio::post(context_, [this] {
    acceptor_.close();
    while (!connections_.empty()) connections_.begin()->second->End();
  });
}

void LoopbackServer::Core::Accept() {
  acceptor_.async_accept([this](ErrorCode error, Transport::Socket socket) {
    // Closing the acceptor completes the pending accept too. Returning without another one is what
    // lets run() finish.
    if (!acceptor_.is_open()) return;
    if (!error) {
      socket.set_option(asio::ip::tcp::no_delay(true), error);
      const int id = ++last_id_;
      // Owned by the map before it starts, since Start needs a shared pointer to exist and End
      // removes the entry by its id.
      connections_[id] = std::make_shared<Connection>(*this, id, std::move(socket));
      connections_[id]->Start();
    }
    Accept();
  });
}

void LoopbackServer::Peer::Answer(Reply reply) const {
  // The step owns the serialized text, so it lasts until the write is done.
  Connection::Queue(connection_,
                    [text = Serialize(reply)](Connection& to) { to.WriteReply(text); });
}

void LoopbackServer::Peer::SendBinary(std::string message, std::size_t fragment_size) const {
  std::string_view rest = message;
  // Runs at least once, so an empty message still sends one empty, final frame. Ten bytes with a
  // fragment size of 4 go out as 4, 4 and 2, with only the last marked final.
  do {
    std::string fragment(rest.substr(0, fragment_size));
    rest.remove_prefix(fragment.size());
    Connection::Queue(connection_,
                      [fragment = std::move(fragment), is_last = rest.empty()](Connection& to) {
                        to.WriteFragment(fragment, /*is_text=*/false, is_last);
                      });
  } while (!rest.empty());
}

void LoopbackServer::Peer::SendText(std::string message) const {
  Connection::Queue(connection_, [message = std::move(message)](Connection& to) {
    to.WriteFragment(message, /*is_text=*/true, /*is_last=*/true);
  });
}

void LoopbackServer::Peer::Close(std::string reason, std::uint16_t code) const {
  Connection::Queue(connection_, [reason = std::move(reason), code](Connection& to) {
    to.WriteClose(reason, code);
  });
}

void LoopbackServer::Peer::SendRaw(std::string bytes) const {
  Connection::Queue(connection_,
                    [bytes = std::move(bytes)](Connection& to) { to.WriteRaw(bytes); });
}

// Waits its turn like other output, so what was sent before still goes out first.
void LoopbackServer::Peer::Cut() const { Connection::Queue(connection_, &Connection::End); }

LoopbackServer::LoopbackServer(const std::optional<Certificate>& certificate)
    : core_(std::make_unique<Core>(certificate)) {}

LoopbackServer::~LoopbackServer() = default;

std::uint16_t LoopbackServer::Port() const { return core_->Port(); }

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("{}://127.0.0.1:{}{}", core_->Tls() ? "https" : "http", Port(), path);
}

std::string LoopbackServer::SocketUrl(const std::string& path) const {
  return fmt::format("{}://127.0.0.1:{}{}", core_->Tls() ? "wss" : "ws", Port(), path);
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
  // Serve, Route and Hold build on each other: a fixed reply is a handler that ignores the
  // request, and that is a held request answered at once.
  Route(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::Route(const std::string& path, std::function<Reply(const Request&)> handler) {
  Hold(path, [handler = std::move(handler)](const Peer& peer, const Request& request) {
    peer.Answer(handler(request));
  });
}

void LoopbackServer::RouteSocket(const std::string& path, SocketHandlers handlers) {
  core_->SetService(path, {.socket = std::move(handlers)});
}

// Setting a path again replaces its service, whichever kind it was. Connections already upgraded
// keep the handlers they were given.
void LoopbackServer::Hold(const std::string& path,
                          std::function<void(const Peer&, const Request&)> handler) {
  core_->SetService(path, {.on_request = std::move(handler)});
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const { return core_->Requests(); }

void LoopbackServer::ForgetRequests() { core_->ForgetRequests(); }

}  // namespace rivelane
