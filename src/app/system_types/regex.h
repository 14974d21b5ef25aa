// Regular expressions for the scripts, in Perl's syntax, over characters rather than bytes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rivelane {

// A match that would take unreasonably long throws instead. Broken UTF-8 reads as U+FFFD.
class Regex {
 public:
  // Throws a FormatError for a malformed pattern.
  explicit Regex(std::string_view pattern);

  bool IsMatch(std::string_view text) const { return Match(text).has_value(); }

  // The first match, followed by its groups.
  std::optional<std::vector<std::string>> Match(std::string_view text) const;

  // Every match; `replacement` may name a group as $1.
  std::string Replace(std::string_view text, std::string_view replacement) const;

 private:
  struct Compiled;
  std::shared_ptr<const Compiled> compiled_;
};

}  // namespace rivelane
