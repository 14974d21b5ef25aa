// Where a line may end: after spaces and dashes, between the characters of Chinese and Japanese
// except around their punctuation, and between the words of Thai, which only a dictionary can tell.
#pragma once

#include <string_view>
#include <vector>

namespace rivelane {

enum class LineBreak {
  Never,      // A mark stays with its letter.
  IfTooLong,  // Inside a word, which is cut only if it is wider than a whole line.
  Allowed,
  Required,
};

// What may happen before each character of `text`, and last of all at its end.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text);

inline bool IsIn(std::u32string_view set, char32_t character) {
  return set.find(character) != std::u32string_view::npos;
}

// Whether the character may hang over the end of a line.
bool IsSpace(char32_t character);
// Whether the character is an instruction that takes no room, as a line feed is.
bool IsInvisible(char32_t character);

}  // namespace rivelane
