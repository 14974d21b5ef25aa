// Composite formatting, for the patterns that scripts and text tables hold: Format("{0,6:N0}
// chips", 1500) is " 1,500 chips". A placeholder is {index[,width][:format]}; a negative width
// aligns left, and "{{" and "}}" are braces. base/number_format.h and base/date_time.h give the
// formats.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/date_time.h"

namespace rivelane {

// A value to put into a text: nothing, a boolean, a number, a text or a date-time.
class FormatArgument {
 public:
  FormatArgument() = default;
  FormatArgument(std::nullptr_t) {}
  FormatArgument(std::same_as<bool> auto flag) : value_(std::string(flag ? "True" : "False")) {}
  FormatArgument(char letter) : value_(std::string(1, letter)) {}
  FormatArgument(int number) : value_(number) {}
  FormatArgument(unsigned number) : value_(std::uint64_t{number}) {}
  FormatArgument(long number) : value_(std::int64_t{number}) {}
  FormatArgument(unsigned long number) : value_(std::uint64_t{number}) {}
  FormatArgument(long long number) : value_(std::int64_t{number}) {}
  FormatArgument(unsigned long long number) : value_(std::uint64_t{number}) {}
  FormatArgument(float number) : value_(number) {}
  FormatArgument(double number) : value_(number) {}
  FormatArgument(const char* text) : value_(std::string(text ? text : "")) {}
  FormatArgument(std::string_view text) : value_(std::string(text)) {}
  FormatArgument(std::string text) : value_(std::move(text)) {}
  FormatArgument(DateTime moment) : value_(moment) {}

  // Only numbers and date-times heed the format. Nothing is the empty text.
  std::string ToString(std::string_view format = {}) const;

 private:
  std::variant<std::string, std::int32_t, std::int64_t, std::uint64_t, float, double, DateTime>
      value_;
};

// Throws a FormatError for a malformed pattern, a placeholder beyond the arguments, or a result of
// absurd length. Widths count UTF-16 units.
std::string Format(std::string_view pattern, std::span<const FormatArgument> arguments);

template <std::convertible_to<FormatArgument>... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
  return Format(pattern, std::span<const FormatArgument>(list));
}

}  // namespace rivelane
