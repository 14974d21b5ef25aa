#include "base/format.h"

#include <cstdlib>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/number_format.h"
#include "base/strings.h"
#include "base/utf16.h"

namespace rivelane {
namespace {

// A short pattern can ask for any amount of padding.
constexpr std::size_t kMaxLength = std::size_t{1} << 26;

[[noreturn]] void Fail(std::string_view reason) {
  throw FormatError(fmt::format("bad format pattern: {}", reason));
}

std::string Aligned(const std::string& text, std::string_view width_text) {
  const std::optional<int> width = ParseNumber<int>(width_text);
  if (!width) Fail("a width is not a number");
  const std::size_t units = std::abs(std::int64_t{*width});
  if (units > kMaxLength) Fail("a width is too large");

  const std::string blanks(units - std::min(units, Utf16Length(text)), ' ');
  return *width < 0 ? text + blanks : blanks + text;
}

// `placeholder` is what stands between the braces.
std::string Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
  constexpr auto kNone = std::string_view::npos;
  const std::size_t colon = placeholder.find(':');
  const std::string_view head = placeholder.substr(0, colon);
  const std::size_t comma = head.find(',');

  const auto index = ParseNumber<std::size_t>(head.substr(0, comma));
  if (!index || head.front() < '0' || head.front() > '9') Fail("a placeholder has no index");
  if (*index >= arguments.size()) Fail(fmt::format("there is no value for {{{}}}", *index));

  std::string text =
      arguments[*index].ToString(colon == kNone ? "" : placeholder.substr(colon + 1));
  return comma == kNone ? text : Aligned(text, head.substr(comma + 1));
}

}  // namespace

std::string FormatArgument::ToString(std::string_view format) const {
  return std::visit(
      [format]<class T>(const T& value) {
        if constexpr (std::same_as<T, std::string>) {
          return value;
        } else if constexpr (std::same_as<T, DateTime>) {
          return value.ToString(format);
        } else {
          return FormatNumber(value, format);
        }
      },
      value_);
}

std::string Format(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  for (std::size_t at = 0; (at = pattern.find_first_of("{}")) != std::string_view::npos;) {
    text += pattern.substr(0, at);
    pattern.remove_prefix(at);
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      text += pattern.front();
      pattern.remove_prefix(2);
      continue;
    }
    const std::size_t end = pattern.find_first_of("{}", 1);
    if (pattern.front() != '{' || end == std::string_view::npos || pattern[end] != '}') {
      Fail("a brace has no partner");
    }
    text += Fill(pattern.substr(1, end - 1), arguments);
    if (text.size() > kMaxLength) Fail("the result is too long");
    pattern.remove_prefix(end + 1);
  }
  return text += pattern;
}

}  // namespace rivelane
