#include "host/bridge/helpers.h"

#include <cstdint>

#include "base/errors.h"
#include "base/strings.h"
#include "host/network/login.h"

namespace rivelane::Bridge {

int Helpers::GetHostID(std::string_view room_id) {
  const auto id = ParseNumber<std::uint64_t>(room_id);
  if (!id) throw FormatError("the room id is not an unsigned 64-bit number");
  return Login::GetHostID(*id);
}

}  // namespace rivelane::Bridge
