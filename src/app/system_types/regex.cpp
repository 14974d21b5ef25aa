/*
 * Runs Boost's wide-character regular expressions over UTF-8 text. The constructor compiles the
 * pattern once; Match and Replace widen their input to one wchar_t per character, search it, and
 * narrow what they return. Copies of a Regex share one compiled pattern, which is const.
 */
#include "app/system_types/regex.h"

#include <iterator>

// Not std::regex, which recurses for each character and overflows the stack on a long text.
#include <boost/regex.hpp>
#include <utf8.h>

#include "base/errors.h"
#include "base/utf16.h"

namespace rivelane {
namespace {

// One wchar_t must hold a whole code point, so a platform where it has 16 bits fails to build.
static_assert(sizeof(wchar_t) == sizeof(char32_t));

constexpr std::size_t kMaxResultLength = 16 << 20;

std::wstring Widen(std::string_view text) {
  const std::string valid = ToValidUtf8(text);
  std::wstring wide;
  utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(wide));
  return wide;
}

std::string Narrow(const std::wstring& wide) {
  std::string text;
  utf8::utf32to8(wide.begin(), wide.end(), std::back_inserter(text));
  return text;
}

}  // namespace

struct Regex::Compiled : boost::wregex {
  using basic_regex::basic_regex;
};

Regex::Regex(std::string_view pattern) {
  try {
    // As in Perl, "^" and "$" are the ends of the text, and "." is anything but a line break.
    compiled_ = std::make_shared<Compiled>(Widen(pattern), Compiled::no_mod_m | Compiled::no_mod_s);
  } catch (const boost::regex_error& error) {
    // Callers can catch the program's own error without knowing Boost.
    throw FormatError(error.what());
  }
}

std::optional<std::vector<std::string>> Regex::Match(std::string_view text) const {
  const std::wstring wide = Widen(text);
  boost::wsmatch match;
  if (!boost::regex_search(wide, match, *compiled_)) return std::nullopt;
  std::vector<std::string> groups;
  // A group that took no part gives an empty text and keeps its place: (a)|(b) on "b" gives "b",
  // "", "b".
  for (const auto& group : match) groups.push_back(Narrow(group));
  return groups;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
  const std::wstring wide = Widen(text);
  const std::wstring format = Widen(replacement);
  std::wstring result;
  auto copied = wide.begin();
  for (boost::wsregex_iterator match(wide.begin(), wide.end(), *compiled_), end; match != end;
       ++match) {
    // Adds the gap before the match, then the replacement. With [0-9] and "#", "a1b2" grows to
    // "a#" and then "a#b#".
    result.append(copied, (*match)[0].first).append(match->format(format));
    copied = (*match)[0].second;
    // Checked after each match, so a replacement that swells the text is stopped on the way.
    if (result.size() > kMaxResultLength) throw OutOfRangeError("the result is too long");
  }
  return Narrow(result.append(copied, wide.end()));
}

}  // namespace rivelane
