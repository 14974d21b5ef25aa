// A self-signed certificate and its key, made on the spot so that none is kept with the sources.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <openssl/types.h>

namespace rivelane {

class Certificate {
 public:
  enum class Validity { Current, Expired };

  // `names` are whom it is for, as OpenSSL spells them. An expired one ended a day ago.
  explicit Certificate(const std::string& names = "IP:127.0.0.1,DNS:localhost",
                       Validity validity = Validity::Current);

  std::string Pem() const;

  // Makes this process's clients trust it, and no certificate trusted before: writes it beside
  // `file`, under a name of its own (the clients read each file that the setting names once), and
  // names that in the setting `ca_file`.
  void Trust(const std::filesystem::path& file) const;

  // Makes a server present it.
  void Install(SSL_CTX* context) const;

 private:
  std::shared_ptr<EVP_PKEY> key_;
  std::shared_ptr<X509> certificate_;
};

}  // namespace rivelane
