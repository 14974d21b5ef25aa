// Text as UTF-16 units. Rivelane keeps text in UTF-8, but scripts count and cut it in these.
// Nothing here fails on broken text: what cannot be read becomes U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rivelane {

inline constexpr char16_t kReplacement = 0xFFFD;

// The two surrogates of a pair stand for one character beyond the basic multilingual plane.
constexpr bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

std::string ToValidUtf8(std::string_view text);

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);

std::size_t Utf16Length(std::string_view text);

}  // namespace rivelane
