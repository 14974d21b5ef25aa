// Numbers as text, the same in every language: comma groups, a decimal point, and rounding half
// away from zero.
//
// A standard format is one letter and up to two digits of precision: D (least digits) and X
// (hexadecimal) for integers, F (decimals), N (decimals and groups), G (significant digits). The
// empty format is G. Any other single letter is a FormatError.
//
// Everything else is a custom format, a picture of the number:
//   0  a digit            #  a digit, unless it is a leading or trailing zero
//   .  the decimal point  ,  between digits: groups; after the whole digits: divides by 1,000
//   %  times 100          ;  separates the pictures of positive numbers, negative ones and zero
// Other characters, and any in quotes or after a backslash, stand for themselves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rivelane {

std::string FormatNumber(std::int32_t number, std::string_view format = {});
std::string FormatNumber(std::int64_t number, std::string_view format = {});
std::string FormatNumber(std::uint64_t number, std::string_view format = {});

// These round from the digits that the type can be trusted with, 7 and 15, so that 1.005 shows as
// 1.01 although the nearest binary number lies just below it.
std::string FormatNumber(float number, std::string_view format = {});
std::string FormatNumber(double number, std::string_view format = {});

}  // namespace rivelane
