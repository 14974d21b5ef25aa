// The shapes of the JSON that goes to and from the web server. The scripts write and parse those
// texts themselves and do not see these classes; a record has only the fields that the host knows.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace rivelane {
namespace Packets {

// Who is asking, and from which client.
struct Request {
  std::uint64_t user_id = 0;
  std::string access_token;  // Never log it.
  std::int64_t version = Platform::Version();
};

struct ErrorRes {};
struct LookUpIdReq {};
struct LookUpIdRes {};

}  // namespace Packets

// The records of a user that the interface shows are in ui/profile/user_records.h.
namespace Structs {

struct UserSetting {};
struct ProductData {};

}  // namespace Structs
}  // namespace rivelane
