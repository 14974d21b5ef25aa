/*
 * Draws text components on a canvas and checks their sizes, their pixels and the work they cost.
 * Show() builds a JSON template and hands it to the scripts as globals, which Run() then reads and
 * changes. Step() lets a frame pass so that the layout can follow, except where a test wants its
 * measures at once. The last test fills an atlas of its own instead.
 */
#include "engine/text/text.h"

#include "engine/assets/resources.h"
#include "engine/layout/layout_rebuild.h"
#include "engine/scene/scene.h"
#include "engine/text/installed_fonts.h"
#include "support/pictures.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

class Texts : public ScriptTest {
 protected:
  // Puts the template on the main canvas, as the scripts' `root`; `text` is its first text.
  Ref<GameObject> Show(std::string_view json) {
    Step();
    const Ref<GameObject> root = Build(json, Scene::Find("MainCanvas")->GetTransform());
    SetGlobal("root", root);
    SetGlobal("text", root->GetComponentInChildren<TextGraphic>());
    return root;
  }
};

// The pixels of a row that differ from its first.
std::vector<Color> InkInRow(const Texture& picture, int y) {
  std::vector<Color> ink;
  for (int x = 0; x < picture.Width(); ++x) {
    // The first pixel serves as the background, so the ink must not reach the row's left edge.
    if (picture.GetPixel(x, y) != picture.GetPixel(0, y)) ink.push_back(picture.GetPixel(x, y));
  }
  return ink;
}

// Running totals of layout, text passes and rasterized glyphs. Two equal results mean that none of
// the three happened in between.
auto WorkDone() {
  return std::tuple(LayoutRebuild::ControllersRun(), TextLayout::Passes(),
                    GlyphAtlas::Global().GlyphsRasterized());
}

constexpr std::string_view kGreetings = R"({
  "components": {
    "Transform": {"sizeDelta": [600, 0]}, "Image": {"color": "#1B3A4B"},
    "VerticalLayoutGroup": {"padding": [24, 24, 24, 24], "spacing": 16, "childControlWidth": true,
                            "childControlHeight": true, "childExpandWidth": true},
    "ContentSizeFitter": {"verticalFit": "PreferredSize"}},
  "children": [
    {"name": "Latin", "components": {"Text": {"fontSize": 32, "font": "Fonts/Bold",
      "alignment": "UpperCenter", "text": "You won <color=#FFD040><size=48>$1,250</size></color>!"}}},
    {"name": "Cyrillic", "components": {"Text": {"fontSize": 32,
      "text": "Добро пожаловать за стол, сейчас ваш ход."}}},
    {"name": "Thai", "components": {"Text": {"fontSize": 32,
      "text": "ยินดีต้อนรับผู้เล่นใหม่ที่โต๊ะโป๊กเกอร์รับชิปฟรีได้ทุกวันนี้"}}},
    {"name": "Chinese", "components": {"MeshText": {"fontSize": 32, "font": "Fonts/Bold",
      "text": "欢迎来到德州扑克，请选择您的座位。（每日免费筹码）"}}},
    {"name": "Japanese", "components": {"Text": {"fontSize": 32,
      "text": "ポーカーへようこそ。チップを受け取ってください。"}}},
    {"name": "Korean", "components": {"MeshText": {"fontSize": 32,
      "text": "텍사스 홀덤에 오신 것을 진심으로 환영합니다."}}},
    {"name": "Arabic", "components": {"Text": {"fontSize": 32, "alignment": "UpperRight",
      "text": "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"}}}]})";

TEST_F(Texts, APanelFitsItsTextsAndAStillFrameDoesNoWork) {
  const Ref<GameObject> panel = Show(kGreetings);
  Step();
  Screenshot("languages");
  std::vector<std::size_t> line_counts;
  // The padding above and below and the six gaps between seven texts: 48 + 96 = 144 before any
  // text.
  float height = 2 * 24 + 6 * 16;
  for (const auto& text : panel->GetComponentsInChildren<TextGraphic>()) {
    line_counts.push_back(text->GetLineStarts().size());
    height += text->GetPreferredHeight();
  }
  EXPECT_THAT(line_counts, testing::ElementsAre(1, 2, 2, 2, 2, 2, 1));
  EXPECT_NEAR(panel->GetTransform().GetRect().height, height, 0.01);

  // Taken after the loop above, whose measuring may itself add passes.
  const auto before = WorkDone();
  // Setting the same text again, a new colour and a new place must cause neither layout nor
  // rasterizing.
  Run("text.text = text.text; text.color = {1, 0, 0, 1}; root.transform.localPosition = {7, 3, 0}");
  Step();
  Screenshot("languages_moved");
  EXPECT_EQ(WorkDone(), before);

  Run(R"(text.text = text.text .. "\nAgain")");
  Step();
  EXPECT_GT(panel->GetTransform().GetRect().height, height + 32);
}

TEST_F(Texts, ARowTakesItsSizesFromTextsAndSpritesAndNotFromItsBackground) {
  WriteResource("Icon.svg", R"(<svg width="40" height="90"/>)");
  WriteResource("Back.svg", R"(<svg width="900" height="900"/>)");
  Show(R"({"components": {"Image": {"sprite": "Back"},
      "HorizontalLayoutGroup": {"childControlWidth": true, "childControlHeight": true},
      "ContentSizeFitter": {"horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"}},
    "children": [{"name": "Icon", "components": {"Image": {"sprite": "Icon"}}},
                 {"name": "Label", "components": {"Text": {"text": "all in now"}}}]})");
  Step();
  // The icon gives 40 of the width and, as the tallest child, the height of 90. The 900 of the
  // row's own background must not count.
  Run(R"(
    expect_near({root.transform.rect.width, root.transform.rect.height}, {40 + text.preferredWidth, 90})
    root.transform:Find("Icon"):GetComponent(Engine.Image).sprite = nil)");
  Step();
  // Without its sprite the icon takes no width, so the label gets just the width it asked for.
  // Were that a hair too narrow, the text would wrap and the height would show it.
  Run(R"(
    expect_near(root.transform.rect.width, text.preferredWidth)
    assert(root.transform.rect.height < 2 * text.fontSize, "it wrapped at its own width")
    text.enabled = false)");
  Step();
  Run("expect(root.transform.rect.width, 0)");
}

TEST_F(Texts, MeasuresFollowEachChangeAtOnce) {
  Show(R"({"active": false, "components": {"MeshText": {}}})");
  // No frame passes between these lines and the object is inactive, so each measure must be up to
  // date when it is read. The text takes two lines in its box until it may overflow. Size 48 then
  // doubles the width measured at 24, and the bold face must add more than 5% to that, as 2.1 / 2
  // = 1.05.
  Run(R"(
    expect({text.preferredWidth, text.preferredHeight, text.font}, {0, 0})
    text.text = "<size=24>raise raise</size>"
    local width, two_lines = text.preferredWidth, text.preferredHeight
    text.horizontalOverflow = Engine.HorizontalOverflow.Overflow
    expect_near(text.preferredHeight, two_lines / 2)
    text.text, text.fontSize = "raise raise", 48
    expect_near(text.preferredWidth, 2 * width)
    text.font = Engine.Resources.Load("Fonts/Bold", Engine.MeshFont)
    text:RebuildGeometry()
    expect(text.font.name, "Bold")
    assert(text.preferredWidth > 2.1 * width))");
}

TEST_F(Texts, AScaledTextIsAsSharpAsOneOfThatSize) {
  // Overflow keeps the text on one line at both sizes, and the alignment keeps it around the same
  // centre. A box that wraps could break the large text and not the small one.
  Show(R"({"components": {"Text": {"text": "Flop 河", "fontSize": 60, "alignment": "MiddleCenter",
                                   "horizontalOverflow": "Overflow"}}})");
  const Bytes large = Screenshot("large")->EncodeToPNG();
  Run("text.fontSize = 15");
  // Shows that the size does change the picture, without which the last comparison would prove
  // little.
  EXPECT_NE(Screenshot("small")->EncodeToPNG(), large);
  Run("root.transform.localScale = {4, 4, 1}");
  EXPECT_EQ(Screenshot("scaled")->EncodeToPNG(), large);
}

TEST_F(Texts, AColorTagReplacesTheColourAndFadesWithIt) {
  Show(R"({"components": {"Text": {"text": "█ <color=red>█", "color": "#0000FF", "fontSize": 30,
                                   "alignment": "MiddleCenter"}}})");
  const auto ink = InkInRow(*Screenshot("tags"), 640);
  // Has to end the test on failure: size() is unsigned, so with fewer than 10 pixels the index
  // size() - 10 below would wrap round.
  ASSERT_GT(ink.size(), 40);
  EXPECT_THAT(ink[10], LooksLike(kBlue));
  // Red multiplied by the text's blue would be black, so a red end shows that the tag replaces the
  // colour.
  EXPECT_THAT(ink[ink.size() - 10], LooksLike(kRed));
  // Only the alpha differs, yet the red block must vanish too.
  Run("text.color = {0, 0, 1, 0}");
  EXPECT_THAT(InkInRow(*Screenshot("faded"), 640), testing::IsEmpty());
}

TEST_F(Texts, AnyNumbersAndAnyBytesDraw) {
  Show(R"({"components": {"Text": {"verticalOverflow": "Truncate"}}})");
  // The raw string leaves the escapes to Lua, which puts the broken bytes and the zero byte into
  // the text.
  Run(R"(text.text = "\xFF\0น้ำ <size=900>W<color=red> \xE4\xB8")");
  // In Lua 0/0 is NaN and 1/0 infinity. The bounds refuse NaN as well, since a comparison with it
  // is false.
  for (const std::string number : {"0", "-5", "1e-30", "3e38", "0/0", "1/0"}) {
    Run("text.fontSize, text.lineSpacing = " + number + ", " + number +
        "; assert(text.preferredWidth < 1e6 and text.preferredHeight < 1e7)");
    Screenshot("odd");
  }
  for (const std::string scale : {"0", "1e-30", "3e38"}) {
    Run("root.transform.localScale = {" + scale + ", " + scale + ", 1}");
    Screenshot("odd");
  }
}

TEST_F(Texts, AFontFileIsFoundBesideItsListAndADamagedOneIsNamed) {
  WriteResource("Own/Title.ttf", *ReadInstalledFont("DejaVuSansMono.ttf"));
  WriteResource("Own/Title.json", R"(["Title.ttf", "wqy-microhei.ttc"])");
  WriteResource("Own/Torn.ttf", "not a font");
  WriteResource("Own/UsesTorn.json", R"(["Torn.ttf"])");
  // The path leads to a file that exists, but it leaves the list's folder on the way and is
  // refused.
  WriteResource("Own/Escapes.json", R"(["../Own/Title.ttf"])");
  // A list of words that are no font files is not an error: it gives nil as a font and still loads
  // as text.
  WriteResource("Own/Words.json", R"(["call", "fold"])");
  Show(R"({"components": {"Text": {"font": "Own/Title", "fontSize": 100, "text": "i德W"}}})");
  // The i and the W each advance 60.2 in the monospaced face, and 德 takes 100 from the second
  // entry. The sum thus shows that both were found, one beside the list and one among the
  // installed fonts.
  Run(R"(
    expect_near(text.preferredWidth, 60.2 + 100 + 60.2, 0.1)
    local load = Engine.Resources.Load
    expect_error("Torn.ttf is not an outline font", load, "Own/UsesTorn")
    expect_error('Escapes.json: "../Own/Title.ttf" is neither', load, "Own/Escapes")
    expect(load("Own/Words", Engine.Font), nil)
    expect(load("Own/Words").text, '["call", "fold"]'))");
}

TEST_F(Texts, TheAtlasLetsGoOfOldPagesWithoutSpoilingThem) {
  Step();
  const Shared<Font> font = Resources::Load<Font>("Fonts/Regular");
  GlyphAtlas atlas;
  const GlyphPicture first = atlas.PictureOf(font->GlyphOf(U'█'), 20);
  // Asks for new large glyphs until the atlas lets go of the first page and `first` is its only
  // owner. The pictures returned here are dropped at once, so they hold no page.
  for (char32_t code = U'一'; first.page.use_count() > 1; ++code) {
    ASSERT_LT(atlas.GlyphsRasterized(), 1000) << "the atlas grows without end";
    atlas.PictureOf(font->GlyphOf(code), GlyphAtlas::kMaxPixelsPerEm);
  }
  // The middle of a full block is ink, and stays white only if no later glyph was drawn over it.
  const Vector2 middle = first.source.Min() + first.source.Size() / 2.0F;
  EXPECT_THAT(first.page->GetPixelBilinear(middle.x, middle.y), LooksLike(kWhite));
}

}  // namespace
}  // namespace rivelane
