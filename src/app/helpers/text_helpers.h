// The text helpers of "Ostrand.Lua". They count in UTF-16 units, as the scripts expect.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rivelane {

// `start` counts from 0. Throws OutOfRangeError unless all of the range is inside the text.
std::string String_Substring(std::string_view text, int start, int length);

std::vector<char16_t> StringToArray(std::string_view text);

// Every character beyond the basic multilingual plane counts as an emoji.
bool String_HaveEmojis(std::string_view text);
std::string String_RemoveEmoji(std::string_view text);

}  // namespace rivelane
