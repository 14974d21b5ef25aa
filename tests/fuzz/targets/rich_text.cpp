// The input as a text with tags, which is read, shaped, broken into lines and placed.
#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/text/text_layout.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/stage.h"

namespace rivelane {
namespace {

constexpr float kWidth = 120;

void Run(std::string_view input) {
  static const Shared<Font> font = Resources::Load<Font>("Fonts/Regular");
  const TextLayout layout(input, font, {.size = 24});

  // Callers cut the text at these.
  const std::vector<std::size_t> starts = layout.LineStarts(kWidth);
  // The search finds a neighbour that is not greater than the one before, so {0, 5, 5} fails as
  // well as {0, 5, 3}. No lines at all are fine, and the last may start right at the end of the
  // text.
  Ensure(std::ranges::adjacent_find(starts, std::greater_equal()) == starts.end() &&
             (starts.empty() || starts.back() <= input.size()),
         "lines start in order, inside the text");
  // One test covers both numbers, since a NaN or an infinity in either spoils the sum.
  Ensure(std::isfinite(layout.Width() + layout.Height(kWidth)), "the text has a size");
  Ensure(layout.LineStarts(layout.Width()) == layout.LineStarts(TextLayout::kNoWrapping),
         "nothing wraps at the preferred width");

  const TextBox box{.rect = Rect(0, 0, kWidth, kWidth), .alignment = Alignment::MiddleCenter};
  for (const PlacedGlyph& placed : layout.Place(box)) {
    Ensure(std::isfinite(placed.pen.x + placed.pen.y), "each glyph has a place");
  }
}

}  // namespace

FuzzTarget RichTextTarget() {
  // Run does not start the engine itself, so it has to be running before the first input loads the
  // font.
  Stage::Get();
  return {{"You <color=#FFD700>win <size=40.5>1,500</size></color>\r\nAVA-all <color=\"red\">in",
           "ผู้เล่นที่ชนะได้น้ำ", "「你赢了」。ポーカー\u200B🂡 e\u0301\t\u00A0!"},
          Run};
}

}  // namespace rivelane
