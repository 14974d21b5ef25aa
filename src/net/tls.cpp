#include "net/tls.h"

#include <openssl/err.h>
#include <openssl/x509v3.h>

#include "base/errors.h"
#include "base/settings.h"

namespace rivelane {
namespace {

void Require(bool succeeded, const std::string& failure) {
  if (succeeded) return;
  ERR_clear_error();  // Or the next connection on this thread would take the blame.
  throw Error(failure);
}

}  // namespace

void TrustExtraRoots(SSL_CTX* context) {
  const std::string file = Settings::GetText("ca_file");
  if (file.empty()) return;
  Require(SSL_CTX_load_verify_file(context, file.c_str()) == 1,
          "cannot read the certificates in " + file);
}

TlsSession NewClientSession(const std::string& host) {
  const TlsContext context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
  Require(context && SSL_CTX_set_default_verify_paths(context.get()) == 1, "cannot set up TLS");
  SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
  SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
  TrustExtraRoots(context.get());

  TlsSession session(SSL_new(context.get()), SSL_free);
  Require(session != nullptr, "cannot set up TLS");
  const bool is_address =
      X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session.get()), host.c_str()) == 1;
  if (!is_address) {
    SSL_set_hostflags(session.get(), X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    Require(SSL_set1_host(session.get(), host.c_str()) == 1 &&
                SSL_set_tlsext_host_name(session.get(), host.c_str()) == 1,
            "not a host name: " + host);
  }
  return session;
}

}  // namespace rivelane
