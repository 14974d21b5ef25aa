// Small operations on UTF-8 text that the standard library lacks. None depends on the locale.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rivelane {

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Of ASCII.
constexpr bool IsLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);

// Without a leading UTF-8 byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text);

// Changes ASCII letters only.
std::string ToLower(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Empty pieces stay, so there is always at least one. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

// A decimal number of type T, with white space around it and one sign allowed. Nothing if the text
// is anything else, or if the number does not fit.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  // Zero is the one negative number that an unsigned type holds.
  const bool must_be_zero = std::is_unsigned_v<T> && text.starts_with('-');
  if (must_be_zero) text.remove_prefix(1);

  T number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || (must_be_zero && number != 0)) return std::nullopt;
  return number;
}

}  // namespace rivelane
