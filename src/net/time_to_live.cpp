/*
 * Learns the default time-to-live by asking a new TCP socket that is never connected.
 */
#include "net/time_to_live.h"

#include <cerrno>
#include <system_error>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/scope_exit.h"

namespace rivelane {

int DefaultTimeToLive() {
  const int probe = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (probe < 0) throw std::system_error(errno, std::generic_category(), "socket");
  // Closes the probe on return and also when the failure below throws.
  const ScopeExit close_probe([probe] { close(probe); });

  int hops = 0;
  socklen_t size = sizeof hops;
  if (getsockopt(probe, IPPROTO_IP, IP_TTL, &hops, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "getsockopt");
  }
  return hops;
}

}  // namespace rivelane
