// Turns a text into what must be put on the screen for it to read from right to left, while the
// language is Arabic.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/text.h"

namespace rivelane {

class LocalizeArabicHelper {
 public:
  static constexpr char LineEnding = '\n';

  // Shaped and in display order. Unchanged in any other language.
  static std::string Reverse(std::string_view text);
  // The same, with each size or color tag before its closing one again. They must not nest.
  static std::string RichTextReverse(std::string_view text);

  // The component's text, broken where it wraps now and converted line by line; wrapping it after
  // the conversion would put its end on the first line. Only the first repairs the tags.
  static std::optional<std::string> Arabic_RTL(Ref<Text> component);
  static std::optional<std::string> Arabic_MeshRTL(Ref<MeshText> component);

  // From `index` up to and including the next '>', or to the end.
  static std::string_view GetRichCode(std::string_view text, std::size_t index);
};

}  // namespace rivelane
