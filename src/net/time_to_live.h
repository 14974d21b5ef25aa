// A fact about this machine's IP stack.
#pragma once

namespace rivelane {

// The time-to-live that a new IPv4 TCP socket gives its packets. Throws if none can be made.
int DefaultTimeToLive();

}  // namespace rivelane
