// A TCP stream, plain or under TLS, for Beast to speak over. Beast is a template on its stream and
// very slow to compile: with this one type it is instantiated once, and TLS stays out of it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/role.hpp>

#include "net/tls.h"

namespace rivelane {

// For an io_context that one thread runs, with one read and one write at a time.
class Transport {
 public:
  using executor_type = boost::asio::io_context::executor_type;
  using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, executor_type>;
  using ErrorCode = boost::system::error_code;
  using Done = std::function<void(ErrorCode)>;
  using Transferred = std::function<void(ErrorCode, std::size_t)>;

  explicit Transport(Socket socket);
  ~Transport();

  // Shakes hands on the side that `session` was made for. All later traffic is encrypted.
  void StartTls(TlsSession session, Done done);

  // Pending operations end with an error.
  void Close();

  // The rest is what Beast asks of a stream.

  executor_type get_executor() { return socket_.get_executor(); }
  Socket& next_layer() { return socket_; }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    boost::asio::mutable_buffer room;
    auto part = boost::asio::buffer_sequence_begin(buffers);
    while (room.size() == 0 && part != boost::asio::buffer_sequence_end(buffers)) room = *part++;
    Read(room, Copyable(std::forward<Handler>(handler)));
  }

  // Joins the buffers, so that a frame's header and payload leave in one packet.
  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    outgoing_.resize(std::min(boost::asio::buffer_size(buffers), kMaxWriteSize));
    boost::asio::buffer_copy(boost::asio::buffer(outgoing_), buffers);
    Write(Copyable(std::forward<Handler>(handler)));
  }

  // The close frames have told both sides that nothing is missing, so TLS need not say it again.
  template <class Handler>
  friend void async_teardown(boost::beast::role_type, Transport& transport, Handler&& handler) {
    transport.CloseAndThen(Copyable(std::forward<Handler>(handler)));
  }

 private:
  struct TlsStream;

  static constexpr std::size_t kMaxWriteSize = 64 * 1024;

  template <class Handler>
  static auto Copyable(Handler&& handler) {
    return [shared = std::make_shared<std::decay_t<Handler>>(std::forward<Handler>(handler))](
               auto... results) { (*shared)(results...); };
  }

  void Read(boost::asio::mutable_buffer room, Transferred done);
  void Write(Transferred done);
  void CloseAndThen(Done done);

  Socket socket_;
  std::unique_ptr<TlsStream> tls_;
  std::vector<char> outgoing_;
};

}  // namespace rivelane
