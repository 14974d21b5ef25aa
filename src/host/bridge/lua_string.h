// Composite formatting and splitting, which the scripts' own string library lacks.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reflect/value.h"

namespace rivelane::Bridge {

class LuaString {
 public:
  // See base/format.h. Numbers and date-times heed a placeholder's format; nil is the empty text,
  // and anything else is shown as the scripts' tostring would show it. A placeholder past the
  // values is a FormatError.
  static std::string Format(std::string_view pattern, std::span<const Value> values);

  // Cuts at the first character of `separator` alone. Empty pieces stay.
  static std::vector<std::string> Split(std::string_view text, std::string_view separator);
};

}  // namespace rivelane::Bridge
