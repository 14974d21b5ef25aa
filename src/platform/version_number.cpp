/*
 * Parses version texts of two to four parts and writes them back.
 */
#include "platform/version_number.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/strings.h"

namespace rivelane {

VersionNumber VersionNumber::Parse(std::string_view text) {
  std::vector<int> parts;
  for (const std::string_view part : Split(text, ".")) {
    // A part that is no number becomes kAbsent, which is -1, so the check below rejects it
    // together with negative numbers.
    parts.push_back(ParseNumber<int>(part).value_or(kAbsent));
  }
  // The size tests come first, as min needs a range that is not empty.
  if (parts.size() < 2 || parts.size() > 4 || std::ranges::min(parts) < 0) {
    throw FormatError(fmt::format("\"{}\" is not a version", text));
  }
  // "3.13" becomes 3, 13, -1, -1, and ToString drops both -1 again.
  parts.resize(4, kAbsent);
  return {parts[0], parts[1], parts[2], parts[3]};
}

std::string VersionNumber::ToString() const {
  std::vector parts{Major, Minor, Build, Revision};
  std::erase(parts, kAbsent);
  return fmt::to_string(fmt::join(parts, "."));
}

}  // namespace rivelane
