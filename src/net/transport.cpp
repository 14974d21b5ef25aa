#include "net/transport.h"

#include <boost/asio/post.hpp>
#include <boost/asio/ssl/stream.hpp>

namespace rivelane {

namespace asio = boost::asio;

struct Transport::TlsStream : asio::ssl::stream<Socket&> {
  using stream::stream;
};

Transport::Transport(Socket socket) : socket_(std::move(socket)) {}

Transport::~Transport() = default;

void Transport::StartTls(TlsSession session, Done done) {
  const auto side = SSL_is_server(session.get()) ? TlsStream::server : TlsStream::client;
  tls_ = std::make_unique<TlsStream>(socket_, session.release());
  tls_->async_handshake(side, std::move(done));
}

void Transport::Close() {
  ErrorCode ignored;
  socket_.close(ignored);
}

void Transport::Read(asio::mutable_buffer room, Transferred done) {
  if (tls_) {
    tls_->async_read_some(room, std::move(done));
  } else {
    socket_.async_read_some(room, std::move(done));
  }
}

void Transport::Write(Transferred done) {
  const asio::const_buffer bytes(outgoing_.data(), outgoing_.size());
  if (tls_) {
    tls_->async_write_some(bytes, std::move(done));
  } else {
    socket_.async_write_some(bytes, std::move(done));
  }
}

void Transport::CloseAndThen(Done done) {
  Close();
  asio::post(get_executor(), [done = std::move(done)] { done({}); });
}

}  // namespace rivelane
