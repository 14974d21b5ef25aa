/*
 * Lays out rich text with one font of three faces, and compares line starts, glyph positions,
 * heights and the tags read with expected values. The helpers build a layout at size 100 and turn
 * it into strings or ink rectangles. y grows upward, so a line's baseline lies below its top by
 * the ascent.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rivelane {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using Lines = std::vector<std::string>;

constexpr float kSize = 100;

Shared<Font> EveryLanguage() {
  // Built once and shared by the tests. The order counts: AlignsEachLineAndTheBlock takes its
  // ascent from the first face.
  static const auto font = MakeShared<Font>(std::vector{FontFace::Installed("DejaVuSans.ttf"),
                                                        FontFace::Installed("Loma.otf"),
                                                        FontFace::Installed("wqy-microhei.ttc")});
  return font;
}

TextLayout Layout(std::string_view text, const TextStyle& style = {.size = kSize}) {
  return {text, EveryLanguage(), style};
}

// `text` cut into its lines, in a box just wide enough for `widest`.
Lines Wrapped(std::string_view text, std::string_view widest) {
  const std::vector<std::size_t> starts = Layout(text).LineStarts(Layout(widest).Width());
  Lines lines;
  for (std::size_t line = 0; line < starts.size(); ++line) {
    // A line runs to the start of the next, so the spaces, breaks and tags at its end stay in it.
    // An empty text has no starts and gives no lines, while a final break adds a start at
    // text.size() and so an empty last line.
    const std::size_t end = line + 1 < starts.size() ? starts[line + 1] : text.size();
    lines.emplace_back(text.substr(starts[line], end - starts[line]));
  }
  return lines;
}

// The ink of each glyph, with the first pen at the origin.
std::vector<Rect> Inks(std::string_view text) {
  const TextLayout layout = Layout(text);
  const std::vector<PlacedGlyph> placed = layout.Place({.wraps = false});
  std::vector<Rect> inks;
  for (const auto& [glyph, pen, size, color] : placed) {
    const Vector2 min = pen - placed.front().pen + glyph->ink.Min() * size;
    inks.push_back({min.x, min.y, glyph->ink.width * size, glyph->ink.height * size});
  }
  return inks;
}

TEST(TextLayout, WrapsEachLanguageWhereItsReadersExpect) {
  // Spaces at a line's end may hang out of the box. With 德州扑克 as the width four characters fit,
  // but 。 may not begin a line, so 克 moves down with it; ー and ッ keep to the character before them
  // in the same way. A minus stays with its digits: -500 is cut only because it is wider than the
  // box. An empty `widest` is a box of no width, which still takes one character a line, and a
  // Thai consonant keeps its marks even then.
  const struct {
    std::string_view text;
    std::string_view widest;
    Lines lines;
  } cases[] = {
      {"", "x", {}},
      {"call or fold", "call or fold", {"call or fold"}},
      {"call or   fold", "call or", {"call or   ", "fold"}},
      {"a\r\nb\rc\n\nd\n", "wide", {"a\r\n", "b\r", "c\n", "\n", "d\n", ""}},
      {"all-in -500", "all-i", {"all-", "in ", "-50", "0"}},
      {"won 10\u00A0chips", "10 chips", {"won ", "10\u00A0chips"}},
      {"abc", "", {"a", "b", "c"}},
      {"德州扑克。（游戏）", "德州扑克", {"德州扑", "克。（游", "戏）"}},
      {"ポーカーチップ", "ポーカ", {"ポー", "カー", "チップ"}},
      {"텍사스 홀덤포커", "텍사스 홀덤", {"텍사스 ", "홀덤포커"}},
      {"ยินดีต้อนรับผู้เล่นใหม่", "ยินดีต้อนรั", {"ยินดี", "ต้อนรับผู้", "เล่นใหม่"}},
      {"น้ำที่", "", {"น้ำ", "ที่"}},
      {"<size=100>ab </size><color=red>ab</color>",
       "ab",
       {"<size=100>ab </size>", "<color=red>ab</color>"}},
  };
  for (const auto& [text, widest, lines] : cases) EXPECT_EQ(Wrapped(text, widest), lines) << text;
}

TEST(TextLayout, AlignsEachLineAndTheBlock) {
  const TextLayout layout = Layout("xx\nx");
  const float letter = layout.Width() / 2;
  const float height = layout.Height(TextLayout::kNoWrapping);
  const auto pens = [&](Alignment alignment) {
    const auto placed = layout.Place({.rect = {-500, -400, 1000, 800}, .alignment = alignment});
    // A line break places no glyph, so back() is the second line's only letter.
    return std::vector{placed.front().pen.x, placed.back().pen.x, placed.front().pen.y};
  };
  const auto near = [](float value) { return FloatNear(value, 0.01F); };
  const float ascent = EveryLanguage()->FirstFace().Ascent() * kSize;

  EXPECT_THAT(pens(Alignment::UpperLeft), ElementsAre(-500, -500, near(400 - ascent)));
  // The block's top is at height / 2 when centred, and at height - 400 when it stands on the lower
  // edge.
  EXPECT_THAT(pens(Alignment::MiddleCenter),
              ElementsAre(near(-letter), near(-letter / 2), near(height / 2 - ascent)));
  EXPECT_THAT(pens(Alignment::LowerRight),
              ElementsAre(near(500 - 2 * letter), near(500 - letter), near(height - 400 - ascent)));
}

TEST(TextLayout, TruncationKeepsWholeLinesAndAlwaysTheFirst) {
  const TextLayout layout = Layout("a\nb\nc");
  // Each line holds one glyph, so the number placed is the number of lines shown.
  const auto shown = [&](float height) {
    return layout.Place({.rect = {0, 0, 1000, height}, .truncates = true}).size();
  };
  const float height = layout.Height(1000);
  EXPECT_EQ(shown(height), 3);
  EXPECT_EQ(shown(height - 1), 2);
  EXPECT_EQ(shown(0), 1);
}

TEST(TextLayout, ALineIsAsHighAsItsLargestCharacter) {
  const float line = Layout("a").Height(1000);
  EXPECT_FLOAT_EQ(Layout("a<size=200>b</size>\nc").Height(1000), 3 * line);
  // The spacing counts from line to line and not after the last: 1 + 2 = 3 lines, not 4.
  EXPECT_FLOAT_EQ(Layout("a\nb", {.size = kSize, .line_spacing = 2}).Height(1000), 3 * line);
}

TEST(TextLayout, ReadsTagsAndShowsWhatIsNoTag) {
  // Writes each character, then its size unless that is 1, then R or B if a tag coloured it. A
  // character beyond ASCII becomes a question mark, whether it was valid or not.
  const auto looks = [](std::string_view text) {
    std::string all;
    for (const auto& [code, offset, size, color] : ReadRichText(text, 1)) {
      all += code < 0x80 ? std::string(1, static_cast<char>(code)) : "?";
      if (size != 1) all += std::to_string(static_cast<int>(size));
      if (color) all += color->r == 1 ? "R" : "B";
    }
    return all;
  };
  // Sizes and colours close separately: </size> ends the size though a later colour is still open.
  // Sizes stop at 1000, and what does not parse as a tag stays in the text. In the last case each
  // stray byte gives one question mark, but the valid E4 B8 AD gives one for all three: 3 + 1 + 1
  // after the z.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<size=2>a<size=3>b</size>c</size>d", "a2b3c2d"},
      {"<color=red>a<COLOR=\"#0000ff80\">b</color>c</color>d", "aRbBcRd"},
      {"<size=2>a<color=red>b</size>c", "a2b2RcR"},
      {"a</size></color>b", "ab"},
      {"<size=1e9>a", "a1000"},
      {"<size=nan><color=#12><b>1<2<size=3", "<size=nan><color=#12><b>1<2<size=3"},
      {"a\xFF\xE4\xB8z\xED\xA0\x80\xE4\xB8\xAD\xF0", "a???z?????"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(looks(text), expected) << text;
  EXPECT_EQ(ReadPlainText("<size=2>", 1).size(), 8);
}

TEST(TextLayout, FindsAGlyphForEveryLanguageFromLeftToRight) {
  const TextLayout layout = Layout("Aąő Яю ก 德億 のカ 한 \uFEF1\uFED9\uFEFB\u0622");
  float last_x = -1;
  for (const PlacedGlyph& placed : layout.Place({.wraps = false})) {
    // Index 0 is a font's glyph for characters it lacks.
    EXPECT_NE(placed.glyph->index, 0);
    EXPECT_GT(placed.pen.x, std::exchange(last_x, placed.pen.x));
  }
  EXPECT_LT(Layout("AV").Width(), Layout("A").Width() + Layout("V").Width()) << "no kerning";
}

TEST(TextLayout, StacksThaiMarksClearOfEachOther) {
  const auto rests_on = [](const Rect& upper, const Rect& lower) {
    return upper.y > lower.Max().y && upper.y < lower.Max().y + kSize / 10;
  };
  const auto tone = Inks("ก่");
  EXPECT_TRUE(rests_on(tone[1], tone[0]));
  const auto vowel_and_tone = Inks("ที่");
  EXPECT_TRUE(rests_on(vowel_and_tone[2], vowel_and_tone[1]));
  // The ำ is split into a ring and a vowel, and the ring goes under the tone although the tone is
  // written first: [1] is the ring, [2] the tone.
  const auto ring_and_tone = Inks("น้ำ");
  EXPECT_TRUE(rests_on(ring_and_tone[2], ring_and_tone[1]));
  EXPECT_GT(ring_and_tone[2].width, ring_and_tone[1].width) << "the ring is on top";
  const auto beside_stem = Inks("ปี");
  EXPECT_LT(beside_stem[1].Max().x, beside_stem[0].Max().x - kSize / 10);
  // Here the vowel drops below the consonant's tail, so the consonant is the upper of the two.
  const auto under_tail = Inks("ฎุ");
  EXPECT_TRUE(rests_on(under_tail[0], under_tail[1]));
  EXPECT_NEAR(Inks("ญู")[0].y, 0, 1) << "the tail stayed";
}

TEST(TextLayout, AHugeTextIsCutShort) {
  for (const std::string_view piece : {"x", "<", "กา", "\u0E48"}) {
    // Thai characters take three bytes each, so four bytes for each allowed character pass the
    // limit with them too.
    std::string text;
    while (text.size() < 4 * kMaxTextLength) text += piece;
    EXPECT_EQ(Layout(text).Place({.rect = {0, 0, 500, 500}}).size(), kMaxTextLength);
  }
}

}  // namespace
}  // namespace rivelane
