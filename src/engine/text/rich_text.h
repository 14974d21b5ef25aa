// Reads a text into its characters, and the tags <size=26>…</size> and <color=#RRGGBB>…</color>
// into their looks. Any text can be read: a tag left open holds to the end, a closing tag too many
// is dropped, what is no such tag is shown as it stands, and broken UTF-8 is shown as U+FFFD.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace rivelane {

// Whatever a text holds beyond so many characters is not shown.
inline constexpr std::size_t kMaxTextLength = 32'768;
inline constexpr float kMaxFontSize = 1'000;

struct StyledCharacter {
  char32_t code = 0;
  // In bytes from the start of the text, to the character or to the tags that open just before it.
  std::size_t offset = 0;
  float size = 0;
  std::optional<Color> color;  // Nothing outside every color tag.
};

// `size` is that of the characters outside every size tag.
std::vector<StyledCharacter> ReadRichText(std::string_view text, float size);
// The same, with every tag shown as it stands.
std::vector<StyledCharacter> ReadPlainText(std::string_view text, float size);

}  // namespace rivelane
