// Comparing and reading numbers for scripts that do not know whether they hold a box.
#pragma once

#include <optional>
#include <string>

#include "reflect/value.h"

namespace rivelane {

class NumberHelper {
 public:
  // Each takes Long, ULong and plain numbers; of two boxes, the left one's kind decides. Two nils
  // pass every comparison, and one passes none. Anything else is an InvalidCastError.
  static bool Equal(const Value& left, const Value& right);
  static bool Less(const Value& left, const Value& right);
  static bool LessOrEqual(const Value& left, const Value& right);
  static bool Greater(const Value& left, const Value& right);
  static bool GreaterOrEqual(const Value& left, const Value& right);

  // A floating-point number if the text has a ".", else a Long if it fits, else a ULong. Nil if it
  // cannot be read so.
  static Value GetNumber(const std::optional<std::string>& value);
};

}  // namespace rivelane
