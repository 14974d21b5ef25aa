// How long the clients wait for a server, in real time, unless they are told otherwise.
#pragma once

#include <chrono>

namespace rivelane {

// Finding the host, reaching it and shaking hands for TLS.
constexpr std::chrono::seconds kConnectTimeout(20);

// An HTTP request, from first to last.
constexpr std::chrono::seconds kRequestTimeout(60);

}  // namespace rivelane
