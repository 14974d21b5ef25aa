/*
 * Keeps a connection's state on the main thread and leaves the traffic to a link on the network
 * thread. The link's events are posted back to Raise, which checks the state before it signals a
 * message or the opening, since Close may have run while the event was on its way.
 */
#include "net/web_socket.h"

#include <utility>

#include "base/main_thread.h"

namespace rivelane {

void WebSocket::Open() {
  if (state_ != State::New) return;
  state_ = State::Connecting;
  // The events carry only a weak pointer, so they do not keep the socket alive and are dropped
  // once it is gone.
  link_ = WebSocketLink::Open(address_, [weak = weak_from_this()](WebSocketLink::Event event) {
    MainThread::Post([weak, event = std::move(event)] {
      if (const auto self = weak.lock()) self->Raise(event);
    });
  });
}

void WebSocket::Send(Bytes frame) {
  if (IsOpen()) link_->Send(std::move(frame));
}

void WebSocket::Close() {
  if (state_ == State::Connecting || state_ == State::Open) link_->Close();
  state_ = State::Closed;
}

void WebSocket::Raise(const WebSocketLink::Event& event) {
  using Kind = WebSocketLink::Event::Kind;
  switch (event.kind) {
    case Kind::Opened:
      if (state_ != State::Connecting) return;
      state_ = State::Open;
      return opened();
    case Kind::Text:
      // Acknowledged even after Close, or messages that nobody hears would go on filling the
      // link's backlog.
      link_->Acknowledge(event.data.size());
      if (IsOpen()) text_received(std::string(AsText(event.data)));
      return;
    case Kind::Binary:
      link_->Acknowledge(event.data.size());
      if (IsOpen()) binary_received(event.data);
      return;
    case Kind::Closed:
      state_ = State::Closed;
      return closed(event.code, std::string(AsText(event.data)));
    case Kind::Failed: state_ = State::Closed; return failed(std::string(AsText(event.data)));
  }
}

}  // namespace rivelane
