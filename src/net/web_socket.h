// One WebSocket connection, ws or wss. It belongs to the main thread, never blocks it, and raises
// its events there, in order, at the start of the first frame after they happened.
#pragma once

#include <memory>
#include <string>

#include "base/bytes.h"
#include "base/signal.h"
#include "net/uri.h"
#include "net/web_socket_link.h"

namespace rivelane {

// Must be owned by a shared pointer. Letting go of it closes it, and no event follows.
class WebSocket : public std::enable_shared_from_this<WebSocket> {
 public:
  explicit WebSocket(Uri address) : address_(std::move(address)) {}
  ~WebSocket() { Close(); }

  const Uri& Address() const { return address_; }

  // Only the first call counts. Reaching the server has a time-out; how long to wait for its
  // answer after that is for the caller to say, by closing.
  void Open();

  // True from `opened` until Close, `closed` or `failed`.
  bool IsOpen() const { return state_ == State::Open; }

  // One binary frame. Dropped unless the connection is open.
  void Send(Bytes frame);

  // Frames already sent still go out. No message is raised after this; `closed` follows.
  void Close();

  Signal<> opened;
  Signal<const std::string&> text_received;
  Signal<const Bytes&> binary_received;
  // Exactly one of these two ends every connection that was started.
  Signal<int, const std::string&> closed;  // (status code or 0, reason)
  Signal<const std::string&> failed;       // (what went wrong)

 private:
  enum class State { New, Connecting, Open, Closed };

  void Raise(const WebSocketLink::Event& event);

  const Uri address_;
  State state_ = State::New;
  std::shared_ptr<WebSocketLink> link_;
};

}  // namespace rivelane
