// A version such as "3.13.2", in its parts.
#pragma once

#include <string>
#include <string_view>

namespace rivelane {

struct VersionNumber {
  static constexpr int kAbsent = -1;

  // Two to four numbers joined by dots. Throws a FormatError for any other text.
  static VersionNumber Parse(std::string_view text);

  std::string ToString() const;

  auto operator<=>(const VersionNumber&) const = default;

  int Major = 0;
  int Minor = 0;
  int Build = kAbsent;
  int Revision = kAbsent;
};

}  // namespace rivelane
