// The half of a WebSocket that lives on the network thread. Any thread may call it, and no call
// blocks. Its source file is the only one here that compiles Beast.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/bytes.h"
#include "net/uri.h"

namespace rivelane {

class WebSocketLink {
 public:
  struct Event {
    // Closed or Failed is always the last.
    enum class Kind { Opened, Text, Binary, Closed, Failed };

    Kind kind;
    Bytes data;    // The message, the reason for closing, or the failure's text.
    int code = 0;  // The status code of a close.
  };

  // Starts to connect. `on_event` is called on the network thread.
  static std::shared_ptr<WebSocketLink> Open(const Uri& address,
                                             std::function<void(Event)> on_event);

  virtual ~WebSocketLink() = default;

  virtual void Send(Bytes frame) = 0;

  // Sends what is queued and then closes, whether or not the peer plays its part.
  virtual void Close() = 0;

  // Call once for each message that has been dealt with. Reading pauses while too many have not,
  // so a peer cannot fill the memory of a client whose main thread stands still.
  virtual void Acknowledge(std::size_t message_size) = 0;
};

}  // namespace rivelane
