// Chip amounts in few characters: 1,234,567 is "1.23M", or "123.46万".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/shared.h"

namespace rivelane::Bridge {

// At most two decimals, rounded half away from zero. The unit is chosen before rounding, so 999,999
// is "1000K".
class AbbrevationUtility {
 public:
  // The suffixes of ToKMB, from the thousands up. Scripts may change or replace the list.
  static Shared<std::vector<std::string>>& KMBT();

  static std::string ToKMB(std::int64_t number);
  static std::string ToKMB_ChineseSimplified(std::int64_t number);
  static std::string ToKMB_ChineseTraditional(std::int64_t number);
};

}  // namespace rivelane::Bridge
