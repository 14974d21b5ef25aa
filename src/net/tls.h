// Whom the clients trust: the system's roots, and those in the file of the setting `ca_file`.
#pragma once

#include <memory>
#include <string>

#include <openssl/ssl.h>

namespace rivelane {

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;
using TlsSession = std::unique_ptr<SSL, decltype(&SSL_free)>;

// Throws if the setting names a file that holds no certificates.
void TrustExtraRoots(SSL_CTX* context);

// A session whose handshake fails unless the server's chain leads to a trusted root and its
// certificate is for `host`, a name or an IP address.
TlsSession NewClientSession(const std::string& host);

}  // namespace rivelane
