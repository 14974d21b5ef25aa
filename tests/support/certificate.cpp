/*
 * Makes a P-256 key and a certificate signed with that same key, using OpenSSL. The constructor
 * does all the building, and Pem, Trust and Install only read the finished pair. Install gives
 * both halves to a server's context, while Trust passes the certificate alone, by way of a file,
 * to the clients.
 */
#include "support/certificate.h"

#include <atomic>

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "base/bytes.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/settings.h"

namespace rivelane {
namespace {

constexpr long kDayInSeconds = 24 * 60 * 60;

}  // namespace

Certificate::Certificate(const std::string& names, Validity validity)
    : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free),
      certificate_(X509_new(), X509_free) {
  X509* const certificate = certificate_.get();
  const bool expired = validity == Validity::Expired;
  X509_set_version(certificate, X509_VERSION_3);
  // Offsets are in seconds from now: a current one runs from -86400 to +86400, an expired one from
  // -172800 to -86400.
  X509_gmtime_adj(X509_getm_notBefore(certificate), (expired ? -2 : -1) * kDayInSeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate), (expired ? -1 : 1) * kDayInSeconds);
  X509_set_pubkey(certificate, key_.get());

  X509_NAME* const subject = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_ASC, AsBytes("Loopback").data(), -1, -1, 0);
  X509_set_issuer_name(certificate, subject);

  const std::shared_ptr<X509_EXTENSION> alternative_names(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str()),
      X509_EXTENSION_free);
  // Signing comes last because the signature covers all the fields set above.
  if (!alternative_names || !X509_add_ext(certificate, alternative_names.get(), -1) ||
      !X509_sign(certificate, key_.get(), EVP_sha256())) {
    throw Error("cannot make a certificate for " + names);
  }
}

std::string Certificate::Pem() const {
  const std::shared_ptr<BIO> memory(BIO_new(BIO_s_mem()), BIO_free);
  PEM_write_bio_X509(memory.get(), certificate_.get());
  char* text = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &text);
  // The text belongs to the BIO and has no terminator, so it is copied by size before `memory`
  // frees it.
  return {text, static_cast<std::size_t>(size)};
}

void Certificate::Trust(const std::filesystem::path& file) const {
  // Shared by all certificates of the process: "ca.pem" becomes "ca-1.pem", then "ca-2.pem".
  static std::atomic<int> files = 0;
  std::filesystem::path own = file;
  own.replace_filename(
      fmt::format("{}-{}{}", file.stem().string(), ++files, file.extension().string()));
  ReplaceFile(own, Pem());
  Settings::Merge(fmt::format(R"({{"ca_file": {:?}}})", own.string()), "a trusted certificate");
}

void Certificate::Install(SSL_CTX* context) const {
  if (!SSL_CTX_use_certificate(context, certificate_.get()) ||
      !SSL_CTX_use_PrivateKey(context, key_.get())) {
    throw Error("cannot install the certificate");
  }
}

}  // namespace rivelane
