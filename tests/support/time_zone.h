// The device's time zone, for the rest of a test's process.
#pragma once

#include <cstdlib>
#include <ctime>

namespace rivelane {

// `zone` is a name such as "Asia/Seoul".
inline void SetTimeZone(const char* zone) {
  setenv("TZ", zone, /*overwrite=*/1);
  tzset();
}

}  // namespace rivelane
