// What scripts need to know of a room whose id they hold as a text.
#pragma once

#include <string_view>

namespace rivelane::Bridge {

class Helpers {
 public:
  // See Login::GetHostID. Throws a FormatError unless the text is an unsigned 64-bit number.
  static int GetHostID(std::string_view room_id);
};

}  // namespace rivelane::Bridge
