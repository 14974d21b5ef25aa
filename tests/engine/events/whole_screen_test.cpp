// Texts, layout, masking, a button and a scroll view, together in one template.

#include "engine/events/scroll_rect.h"
#include "support/panel_test.h"
#include "support/pictures.h"

namespace rivelane {
namespace {

// A row 120 high, with its text stretched over it less 48 in width: in a row 520 wide the text
// gets 472. The row has no string of its own. A template that uses it adds one through a child
// also named Text, and the size, colour and alignment still come from here.
constexpr std::string_view kGreeting = R"({
  "components": {"Transform": {"sizeDelta": [0, 120]},
                 "Image": {"sprite": "Sprites/Common/Row", "type": "Sliced"}},
  "children": [{"name": "Text", "components": {
    "Transform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-48, 0]},
    "Text": {"fontSize": 26, "color": "#F3EEE2", "alignment": "MiddleLeft"}}}]})";

// The rows take the width of the content, which is as wide as the view, and the fitter makes the
// content as high as its rows: 5 * 120 + 4 * 12 = 648. The view is 600 high, which leaves 48 to
// scroll.
constexpr std::string_view kWelcome = R"({
  "components": {"Transform": {"sizeDelta": [600, 800]},
                 "Image": {"sprite": "Sprites/Common/Panel", "type": "Sliced"}},
  "children": [
    {"name": "View", "components": {
       "Transform": {"sizeDelta": [520, 600], "anchoredPosition": [0, 60]},
       "Image": {"color": "#00000000"}, "RectMask": {},
       "ScrollRect": {"content": "Content", "horizontal": false}},
     "children": [{"name": "Content", "components": {
       "Transform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 0]},
       "VerticalLayoutGroup": {"spacing": 12, "childControlWidth": true,
                               "childExpandWidth": true},
       "ContentSizeFitter": {"verticalFit": "PreferredSize"}}, "children": [
      {"name": "Latin", "template": "Greeting", "children": [{"name": "Text", "components": {
        "Text": {"text": "Welcome to the table. Blinds go up every five minutes."}}}]},
      {"name": "Cyrillic", "template": "Greeting", "children": [{"name": "Text", "components": {
        "Text": {"text": "Добро пожаловать за стол. Блайнды растут каждые пять минут."}}}]},
      {"name": "Thai", "template": "Greeting", "children": [{"name": "Text", "components": {
        "Text": {"text": "ยินดีต้อนรับสู่โต๊ะ บลายด์จะเพิ่มขึ้นทุกห้านาที"}}}]},
      {"name": "Chinese", "template": "Greeting", "children": [{"name": "Text", "components": {
        "Text": {"text": "欢迎来到牌桌。盲注每五分钟上涨一次。"}}}]},
      {"name": "Korean", "template": "Greeting", "children": [{"name": "Text", "components": {
        "Text": {"text": "테이블에 오신 것을 환영합니다. 블라인드는 5분마다 오릅니다."}}}]}]}]},
    {"name": "Deal", "components": {
       "Transform": {"sizeDelta": [280, 88], "anchoredPosition": [0, -316]},
       "Image": {"sprite": "Sprites/Common/Button_Primary", "type": "Sliced"},
       "Button": {"onClick": [{"target": "../View/Content/Latin", "method": "SetActive",
                               "argument": false}]}},
     "children": [{"name": "Text", "components": {"Text": {
       "text": "Deal", "font": "Fonts/Bold", "fontSize": 28, "color": "#0A1B22",
       "alignment": "MiddleCenter"}}}]}]})";

// How much of a band across the panel, given by its bottom and height in pixels, is light text.
int LightPixels(const Texture& screen, int bottom, int height) {
  // The blue of the rows' text is 0xE2, about 0.89, so it passes the limit of 0.7. Columns 100 to
  // 619 are the 520 that the view covers.
  int count = 0;
  for (int y = bottom; y < bottom + height; ++y) {
    for (int x = 100; x < 620; ++x) count += screen.GetPixel(x, y).b > 0.7F;
  }
  return count;
}

using WholeScreenTest = PanelTest;

TEST_F(WholeScreenTest, ShowsFiveAlphabetsAndAnswersThePointer) {
  // The panel's template refers to this one by name, so the file has to exist before Show builds
  // the panel.
  WriteResource("Greeting.json", kGreeting);
  Show(kWelcome);
  Transform& content = Place("View/Content");

  // Dragging up by 48 uses up the whole scroll range, and the position reaches 0, the bottom.
  pointer_.Drag(Child("View/Content/Thai"), {0, 48});
  EXPECT_NEAR(Get<ScrollRect>("View").GetVerticalNormalizedPosition(), 0, 0.001);
  const Shared<Texture> screen = Screenshot("whole_screen");
  // Row 0 is the lowest, at the view's bottom edge, and the next ones follow at 120 + 12 = 132
  // pixels. The top row starts at 928 and the view ends at 1000, so 72 of its 120 pixels show,
  // which sets the height of the band.
  for (int row = 0; row < 5; ++row)
    EXPECT_GT(LightPixels(*screen, 400 + 132 * row, 72), 300) << row;
  EXPECT_EQ(LightPixels(*screen, 1000, 30), 0) << "above the mask";

  // What is left fits the view, and springs back to its top.
  pointer_.Click(Child("Deal"));
  StepSeconds(1);
  // Without the Latin row, 4 * 120 + 3 * 12 remain.
  EXPECT_EQ(content.GetRect().height, 516);
  EXPECT_EQ(content.GetAnchoredPosition().y, 0);
}

}  // namespace
}  // namespace rivelane
