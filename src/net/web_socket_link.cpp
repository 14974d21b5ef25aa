/*
 * Runs the network side of a WebSocket on one shared event loop. A link resolves the host, races
 * connections, sets up TLS if the scheme asks for it, upgrades to WebSocket and then reads until
 * it ends. Calls from other threads are posted to the loop, so the connection's state needs no
 * lock; only the count of unacknowledged bytes is shared, and it is atomic. Whatever ends a link
 * goes through End, which raises the last event.
 */
#include "net/web_socket_link.h"

#include <atomic>
#include <chrono>
#include <deque>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "base/immortal.h"
#include "net/connection_race.h"
#include "net/network_thread.h"
#include "net/time_outs.h"
#include "net/transport.h"

namespace rivelane {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using ErrorCode = Transport::ErrorCode;
using Resolver = asio::ip::basic_resolver<asio::ip::tcp, Transport::executor_type>;
using Kind = WebSocketLink::Event::Kind;

constexpr std::chrono::seconds kCloseTimeout(5);
constexpr std::size_t kMaxMessageSize = 16 << 20;

// Bytes that may wait in each direction. An empty message takes room too.
constexpr std::size_t kMaxBacklog = 32 << 20;
// An empty message weighs 128, so 262144 of them fill the backlog of 33554432.
constexpr std::size_t Weight(std::size_t message_size) { return message_size + 128; }

struct EventLoop {
  asio::io_context context{1};
  // Without this guard run() would return as soon as no link had work pending, and later links
  // would never be served.
  asio::executor_work_guard<Transport::executor_type> never_idle{context.get_executor()};
};

Transport::executor_type NetworkExecutor() {
  static asio::io_context& context = Immortal<EventLoop>().context;
  static const NetworkThread thread([] { context.run(); }, [] { context.stop(); });
  return context.get_executor();
}

class BeastLink final : public WebSocketLink, public std::enable_shared_from_this<BeastLink> {
 public:
  // Nothing may be posted from here: Then needs shared_from_this, which works only once a shared
  // pointer owns the link. Hence the separate Start.
  BeastLink(Uri address, std::function<void(Event)> on_event)
      : address_(std::move(address)), on_event_(std::move(on_event)) {
    stream_.binary(true);
    // Each message goes out as a single frame instead of being split to fit the write buffer.
    stream_.auto_fragment(false);
    stream_.read_message_max(kMaxMessageSize);
  }

  void Start() {
    Post([this] { Resolve(); });
  }

  void Send(Bytes frame) override {
    Post([this, frame = std::move(frame)]() mutable { Enqueue(std::move(frame)); });
  }

  void Close() override {
    Post([this] { BeginClosing(); });
  }

  void Acknowledge(std::size_t message_size) override {
    // fetch_sub returns the count before the subtraction, so only the call that crosses the limit
    // restarts the reader, and two reads never overlap. From 33554500, an empty message leads to
    // 33554372, which is below 33554432: reading resumes. The next call starts below the limit and
    // posts nothing.
    const std::size_t before = unacknowledged_.fetch_sub(Weight(message_size));
    const bool was_paused = before >= kMaxBacklog;
    if (was_paused && before - Weight(message_size) < kMaxBacklog) Post([this] { Read(); });
  }

 private:
  enum class Phase { Connecting, Open, Closing, Ended };

  // A completion handler that keeps the link alive, does nothing once it has ended, and turns
  // what `step` throws into its failure.
  template <class Step>
  auto Then(Step step) {
    // Steps capture a bare `this`; the `self` held here keeps it valid until they have run.
    return [self = shared_from_this(), step = std::move(step)](auto... results) mutable {
      if (self->phase_ == Phase::Ended) return;
      try {
        step(std::move(results)...);
      } catch (const std::exception& error) {
        self->End(Kind::Failed, error.what());
      }
    };
  }

  // The same, for a step that follows only a success.
  Transport::Done OnSuccess(void (BeastLink::*step)()) {
    return Then([this, step](ErrorCode error) { error ? Fail(error) : (this->*step)(); });
  }

  void Post(std::function<void()> task) { asio::post(executor_, Then(std::move(task))); }

  void SetDeadline(std::chrono::milliseconds time) {
    // Moving the expiry cancels the wait that is pending. Its handler still runs, but finds the
    // new expiry in the future and does nothing.
    deadline_.expires_after(time);
    deadline_.async_wait(Then([this](ErrorCode) {
      // A wait that had fired before the deadline was moved reports no error, so ask the clock.
      if (deadline_.expiry() <= std::chrono::steady_clock::now()) Fail(asio::error::timed_out);
    }));
  }

  void Resolve() {
    // Uri has put the scheme in lower case, so an exact comparison is enough.
    if (address_.Scheme() != "ws" && address_.Scheme() != "wss") {
      return End(Kind::Failed, "not a ws or wss address");
    }
    SetDeadline(kConnectTimeout);
    resolver_.async_resolve(address_.Host(), std::to_string(address_.Port()),
                            Then([this](ErrorCode error, const Resolver::results_type& found) {
                              error ? Fail(error) : Connect({found.begin(), found.end()});
                            }));
  }

  void Connect(ConnectionRace::Endpoints endpoints) {
    race_ = ConnectionRace::Start(executor_, std::move(endpoints),
                                  Then([this](ErrorCode error, Transport::Socket socket) {
                                    if (error) return Fail(error);
                                    // The two layers down are the transport and its TCP socket;
                                    // the winner of the race replaces the unconnected one made
                                    // with the stream.
                                    stream_.next_layer().next_layer() = std::move(socket);
                                    Secure();
                                  }),
                                  kConnectHeadStart);
  }

  void Secure() {
    Transport& transport = stream_.next_layer();
    // Turns off Nagle's algorithm, so a small frame does not wait for earlier data to be
    // confirmed.
    transport.next_layer().set_option(asio::ip::tcp::no_delay(true));
    if (!address_.UsesTls()) return Upgrade();
    transport.StartTls(NewClientSession(address_.Host()), OnSuccess(&BeastLink::Upgrade));
  }

  void Upgrade() {
    // The connect deadline covers the lookup, the race and TLS. Moved to the end of time, it no
    // longer limits the wait for the server's answer to the upgrade.
    deadline_.expires_at(std::chrono::steady_clock::time_point::max());
    stream_.async_handshake(address_.Authority(), address_.PathAndQuery(),
                            OnSuccess(&BeastLink::Opened));
  }

  void Opened() {
    phase_ = Phase::Open;
    // Raised before the first read, so no message can come ahead of it.
    on_event_({Kind::Opened});
    Read();
  }

  void Read() {
    stream_.async_read(incoming_, Transport::Transferred(Then([this](ErrorCode error, std::size_t) {
                         error ? Fail(error) : Received();
                       })));
  }

  void Received() {
    const auto* first = static_cast<const std::uint8_t*>(incoming_.data().data());
    Bytes message(first, first + incoming_.size());
    incoming_.clear();
    // Decided from the result of the addition itself, before the event goes out. The receiver may
    // acknowledge at once on another thread, and a check made later could start a second read
    // beside the one from Acknowledge. Without room, reading stops here until Acknowledge posts it
    // again.
    const bool has_room = (unacknowledged_ += Weight(message.size())) < kMaxBacklog;
    on_event_({stream_.got_text() ? Kind::Text : Kind::Binary, std::move(message)});
    if (has_room) Read();
  }

  void Enqueue(Bytes frame) {
    if (phase_ != Phase::Open) return;
    // The limit is checked before the frame is added, so the last one accepted may take the total
    // past it.
    if (unsent_ >= kMaxBacklog) return End(Kind::Failed, "the server has stopped reading");
    unsent_ += Weight(frame.size());
    outgoing_.push_back(std::move(frame));
    // Beast allows one write at a time. With more than one frame queued a write is already
    // running, and its handler goes on to this one.
    if (outgoing_.size() == 1) WriteNext();
  }

  void WriteNext() {
    if (outgoing_.empty()) {
      // An empty queue while open just ends the chain of writes; Enqueue starts it again.
      if (phase_ != Phase::Closing) return;
      return stream_.async_close(websocket::close_code::normal, OnSuccess(&BeastLink::Closed));
    }
    // A failure is left for the reader to report, after the messages that came before it.
    stream_.async_write(asio::const_buffer(outgoing_.front().data(), outgoing_.front().size()),
                        Transport::Transferred(Then([this](ErrorCode error, std::size_t) {
                          if (error) return;
                          // The frame stays at the front until its write has ended, because the
                          // buffer given to Beast points into it.
                          unsent_ -= Weight(outgoing_.front().size());
                          outgoing_.pop_front();
                          WriteNext();
                        })));
  }

  void BeginClosing() {
    // There is no WebSocket to say goodbye on yet, so the link ends at once, with code 0 and no
    // reason.
    if (phase_ == Phase::Connecting) return Closed();
    if (phase_ != Phase::Open) return;
    phase_ = Phase::Closing;
    SetDeadline(kCloseTimeout);
    // If a write is running, its handler empties the queue first and then starts the close.
    if (outgoing_.empty()) WriteNext();
  }

  void Closed() {
    const websocket::close_reason& close = stream_.reason();
    End(Kind::Closed, {close.reason.data(), close.reason.size()}, close.code);
  }

  // Once either side has asked to close, it no longer matters how the connection goes.
  void Fail(ErrorCode error) {
    const bool peer_closed = error == websocket::error::closed || stream_.reason().code != 0;
    // If the peer stays silent for five seconds after Close, the deadline fails with timed_out,
    // but the phase is Closing, so the event is Closed with code 0.
    if (peer_closed || phase_ == Phase::Closing) return Closed();
    End(Kind::Failed, error.message());
  }

  void End(Kind kind, std::string_view text, int code = 0) {
    // Set first: the operations cancelled below still complete, and Then drops their handlers by
    // this phase. That keeps the last event the last.
    phase_ = Phase::Ended;
    deadline_.cancel();
    resolver_.cancel();
    if (race_) race_->Cancel();
    stream_.next_layer().Close();
    on_event_({kind, ToBytes(text), code});
  }

  const Uri address_;
  const std::function<void(Event)> on_event_;
  // Declared before the resolver, the timer and the stream, whose initializers use it.
  const Transport::executor_type executor_ = NetworkExecutor();
  std::atomic<std::size_t> unacknowledged_ = 0;

  // The network thread's alone.
  Phase phase_ = Phase::Connecting;
  Resolver resolver_{executor_};
  std::shared_ptr<ConnectionRace> race_;
  asio::steady_timer deadline_{executor_};
  websocket::stream<Transport, /*deflateSupported=*/false> stream_{Transport::Socket(executor_)};
  boost::beast::flat_buffer incoming_;
  std::deque<Bytes> outgoing_;  // The first is being written.
  // The summed Weight of the frames in outgoing_, including the one being written.
  std::size_t unsent_ = 0;
};

}  // namespace

std::shared_ptr<WebSocketLink> WebSocketLink::Open(const Uri& address,
                                                   std::function<void(Event)> on_event) {
  const auto link = std::make_shared<BeastLink>(address, std::move(on_event));
  link->Start();
  return link;
}

}  // namespace rivelane
