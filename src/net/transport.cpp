/*
 * Carries bytes over a TCP socket, directly until StartTls and through a TLS stream from then on;
 * Read and Write choose by whether `tls_` is set. A failed handshake reports the reason a
 * certificate was refused, if there is one.
 */
#include "net/transport.h"

#include <system_error>

#include <boost/asio/post.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <openssl/x509.h>

namespace rivelane {
namespace {

namespace asio = boost::asio;

// Why a certificate was refused, which the handshake's own error leaves out.
class CertificateRefusal final : public std::error_category {
 public:
  const char* name() const noexcept override { return "certificate"; }
  std::string message(int reason) const override {
    return std::string("certificate verify failed: ") + X509_verify_cert_error_string(reason);
  }
};

const CertificateRefusal kCertificateRefusal;

}  // namespace

// Refers to the socket without owning it, so `socket_` must outlive `tls_`.
struct Transport::TlsStream : asio::ssl::stream<Socket&> {
  using stream::stream;
};

Transport::Transport(Socket socket) : socket_(std::move(socket)) {}

// Defined here because destroying `tls_` needs the complete TlsStream.
Transport::~Transport() = default;

void Transport::StartTls(TlsSession session, Done done) {
  const auto side = SSL_is_server(session.get()) ? TlsStream::server : TlsStream::client;
  // The stream takes over the session and frees it.
  tls_ = std::make_unique<TlsStream>(socket_, session.release());
  tls_->async_handshake(side, [this, done = std::move(done)](ErrorCode error) {
    const long reason = SSL_get_verify_result(tls_->native_handle());
    done(error && reason != X509_V_OK
             ? ErrorCode(std::error_code(static_cast<int>(reason), kCertificateRefusal))
             : error);
  });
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

// `outgoing_` must stay untouched until `done` is called, since the operation reads straight from
// it.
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
  // Posted, so that the handler never runs inside the call that asked for the teardown.
  asio::post(get_executor(), [done = std::move(done)] { done({}); });
}

}  // namespace rivelane
