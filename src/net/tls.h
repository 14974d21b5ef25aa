// Whom the clients trust: the system's roots, and those in the file of the setting `ca_file`.
#pragma once

#include <memory>
#include <string>

#include <openssl/ssl.h>

namespace rivelane {

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;
using TlsSession = std::unique_ptr<SSL, decltype(&SSL_free)>;

// Any thread may call it. The file is read when this is first called for it, and never again:
// while it holds no certificates, or is not a regular file of at most 1 MiB, every call throws
// an Error that says why.
void TrustExtraRoots(SSL_CTX* context);

// A session whose handshake fails unless the server's chain leads to a trusted root and its
// certificate is for `host`, a name or an IP address.
TlsSession NewClientSession(const std::string& host);

}  // namespace rivelane
