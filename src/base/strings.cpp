/*
 * Trim and ToLower act on ASCII bytes alone, and these never occur inside a longer UTF-8
 * character, so such characters stay whole. Split does the searching for ReplaceAll too, so an
 * empty search text is an ArgumentError in both.
 */
#include "base/strings.h"

#include <fmt/format.h>

#include "base/errors.h"

namespace rivelane {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

// Text that was put in is not searched again: with "aa" replaced by "a", "aaa" splits into "" and
// "a" and joins to "aa".
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return fmt::to_string(fmt::join(Split(text, from), to));
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  if (separator.empty()) throw ArgumentError("the separator is empty");
  std::vector<std::string_view> pieces;
  for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos;) {
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  // What follows the last separator is a piece even when empty, so "a," gives "a" and "".
  pieces.push_back(text);
  return pieces;
}

}  // namespace rivelane
