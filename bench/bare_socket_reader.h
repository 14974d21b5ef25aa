// The least that a WebSocket client can do: Beast's blocking read on the calling thread, into one
// buffer. It has a file of its own because Beast is slow to compile.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace rivelane {

class BareSocketReader {
 public:
  BareSocketReader(std::uint16_t loopback_port, const std::string& path);
  ~BareSocketReader();

  // Sends `request` and reads `count` messages.
  void Exchange(std::string_view request, int count);

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace rivelane
