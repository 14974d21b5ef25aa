/*
 * Connects to a loopback port and performs the WebSocket handshake while being constructed, then
 * trades messages on that one connection. The throwing overloads are used, so a failed connect,
 * handshake, write or read leaves as an exception.
 */
#include "bare_socket_reader.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace rivelane {

namespace asio = boost::asio;

struct BareSocketReader::Connection {
  // Declared before the stream, which refers to it and so must be destroyed first.
  asio::io_context context;
  boost::beast::websocket::stream<asio::ip::tcp::socket, /*deflateSupported=*/false> stream{
      context};
  boost::beast::flat_buffer buffer;
};

BareSocketReader::BareSocketReader(std::uint16_t loopback_port, const std::string& path)
    : connection_(std::make_unique<Connection>()) {
  auto& stream = connection_->stream;
  stream.next_layer().connect({asio::ip::address_v4::loopback(), loopback_port});
  stream.next_layer().set_option(asio::ip::tcp::no_delay(true));
  stream.handshake("127.0.0.1", path);
  stream.binary(true);
}

BareSocketReader::~BareSocketReader() = default;

void BareSocketReader::Exchange(std::string_view request, int count) {
  connection_->stream.write(asio::buffer(request));
  for (int i = 0; i < count; ++i) {
    connection_->stream.read(connection_->buffer);
    // A read appends to the buffer, so without this the messages would pile up.
    connection_->buffer.clear();
  }
}

}  // namespace rivelane
