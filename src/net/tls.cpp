#include "net/tls.h"

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "base/errors.h"
#include "base/files.h"
#include "base/immortal.h"
#include "base/settings.h"

namespace rivelane {
namespace {

// A bundle of all the usual public roots is about a quarter of this.
constexpr std::size_t kMaxCaFileBytes = std::size_t{1} << 20;

using X509Pointer = std::unique_ptr<X509, decltype(&X509_free)>;

void Require(bool succeeded, const std::string& failure) {
  if (succeeded) return;
  ERR_clear_error();  // Or the next connection on this thread would take the blame.
  throw Error(failure);
}

// What the file of the setting held, or why it could not be used.
struct ExtraRoots {
  std::string file;
  std::vector<X509Pointer> certificates;
  std::optional<Error> failure;
};

std::vector<X509Pointer> ReadCertificates(const std::string& file) {
  const std::optional<std::string> pem = ReadFile(file, kMaxCaFileBytes);
  if (!pem) throw Error("cannot read " + file + ": there is no such file");
  const std::unique_ptr<BIO, decltype(&BIO_free)> memory(
      BIO_new_mem_buf(pem->data(), static_cast<int>(pem->size())), BIO_free);
  STACK_OF(X509_INFO)* const found =
      memory ? PEM_X509_INFO_read_bio(memory.get(), nullptr, nullptr, nullptr) : nullptr;
  std::vector<X509Pointer> certificates;
  for (int i = 0; found && i < sk_X509_INFO_num(found); ++i) {
    X509_INFO* const info = sk_X509_INFO_value(found, i);
    if (info->x509) certificates.emplace_back(std::exchange(info->x509, nullptr), X509_free);
  }
  sk_X509_INFO_pop_free(found, X509_INFO_free);
  Require(found && !certificates.empty(), "cannot read the certificates in " + file);
  return certificates;
}

// Both clients' threads ask, for every connection. Each file that the setting names is read once,
// as the first connection needs it: it may be a pipe or a device that never ends, or be replaced
// while the program runs.
std::shared_ptr<const ExtraRoots> ExtraRootsOf(const std::string& file) {
  struct Store {
    std::mutex mutex;
    std::shared_ptr<const ExtraRoots> roots;
  };
  Store& store = Immortal<Store>();
  const std::scoped_lock lock(store.mutex);
  if (!store.roots || store.roots->file != file) {
    auto roots = std::make_shared<ExtraRoots>(ExtraRoots{.file = file});
    try {
      roots->certificates = ReadCertificates(file);
    } catch (const Error& error) {
      roots->failure = error;
    }
    store.roots = std::move(roots);
  }
  return store.roots;
}

}  // namespace

void TrustExtraRoots(SSL_CTX* context) {
  const std::string file = Settings::GetText("ca_file");
  if (file.empty()) return;
  const std::shared_ptr<const ExtraRoots> roots = ExtraRootsOf(file);
  if (roots->failure) throw *roots->failure;
  X509_STORE* const trusted = SSL_CTX_get_cert_store(context);
  for (const X509Pointer& certificate : roots->certificates) {
    Require(X509_STORE_add_cert(trusted, certificate.get()) == 1, "cannot trust " + file);
  }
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
