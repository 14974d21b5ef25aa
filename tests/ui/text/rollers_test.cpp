/*
 * Lets the three moving texts run for measured times and compares their places with ones computed
 * from the text's preferred size. The marquee moves two copies sideways, the name moves by a rule
 * that depends on its width, and the ticker lifts one line after another. Expected places are
 * derived from the live Text components, so they follow the font instead of fixed numbers.
 */
#include "engine/text/text.h"
#include "ui/localized_test.h"

namespace rivelane {
namespace {

Vector2 PlaceOf(const Ref<GameObject>& object, std::string_view path) {
  return object->GetTransform().Find(path)->GetAnchoredPosition();
}

// The reference belongs to the component in the scene, so it shows later changes of the text, but
// it must not be used once the object is destroyed.
Text& TextOf(const Ref<GameObject>& object, std::string_view path) {
  return *object->GetTransform().Find(path)->GetComponent<Text>();
}

class RollerTest : public LocalizedTest {
 protected:
  // The leftmost and the rightmost place of the child "Name" in the next twenty seconds.
  std::pair<float, float> Travel(const Ref<GameObject>& box) {
    std::vector<float> places;
    for (int frame = 0; frame < 1200; ++frame) {
      Step();
      places.push_back(PlaceOf(box, "Name").x);
    }
    return {std::ranges::min(places), std::ranges::max(places)};
  }
};

TEST_F(RollerTest, TheMarqueePutsTheCopyThatHasLeftBehindTheLast) {
  const Ref<GameObject> row = Show("row", R"({"components": {"TextRoller": {"speed": 60}},
    "children": [{"name": "A", "components": {"Text": {}}}, {"name": "B", "components": {"Text": {}}}]})");
  Run("row:Get(TextRoller):SetText('Jackpot')");
  const float width = TextOf(row, "B").GetPreferredWidth();
  EXPECT_FLOAT_EQ(PlaceOf(row, "A").x, 10);
  EXPECT_FLOAT_EQ(PlaceOf(row, "B").x, width + 20);

  // After width + 15 frames A would be at 10 - (width + 15) = -width - 5, which is fully out on
  // the left. B is then near 5, and A must have been put behind it, one width and a gap of 10
  // further on.
  const int frames = static_cast<int>(width) + 15;  // A unit each.
  Step(frames);
  EXPECT_NEAR(PlaceOf(row, "B").x, width + 20 - static_cast<float>(frames), 0.1);
  EXPECT_NEAR(PlaceOf(row, "A").x - PlaceOf(row, "B").x, width + 10, 0.1);
}

// The three names take the three branches in turn. The long one shuttles between 0 and the place
// where its end meets the 100 wide box, and the middle one sways by a quarter of its width to
// either side. The short one must get back the place, pivot and alignment from the JSON, which is
// why those differ from the usual values and why it comes last.
TEST_F(RollerTest, ANameShuttlesSwaysOrStandsStillByItsWidth) {
  const Ref<GameObject> box = Show("box", R"({
    "components": {"NameTextRoller": {"isMovingAlways": false}},
    "children": [{"name": "Name", "components": {
      "Transform": {"anchoredPosition": [-4, 2], "pivot": [1, 0.5]},
      "Text": {"alignment": "UpperRight"}}}]})");
  const Text& name = TextOf(box, "Name");
  const auto between = [](float left, float right) {
    return testing::Pair(testing::FloatNear(left, 0.5F), testing::FloatNear(right, 0.5F));
  };

  Run("box:Get(NameTextRoller):Set('Wild Bill of Deadwood')");
  EXPECT_THAT(Travel(box), between(100 - name.GetPreferredWidth(), 0));
  Run("box:Get(NameTextRoller):Set('Calamity J')");
  // The first twenty seconds are thrown away, since they can include the way from where the long
  // name was left.
  Travel(box);
  EXPECT_THAT(Travel(box), between(-name.GetPreferredWidth() / 4, name.GetPreferredWidth() / 4));

  Run("box:Get(NameTextRoller):Set('Doc')");
  Step(5);
  EXPECT_EQ(PlaceOf(box, "Name"), Vector2(-4, 2));
  EXPECT_EQ(name.GetTransform().GetPivot().x, 1);
  EXPECT_EQ(name.GetAlignment(), Alignment::UpperRight);
}

// A has two lines and B one, so the two distances differ and a mix-up of the heights would show.
// The line that waits is placed under the visible one, by that one's height and 20 more: first B
// under A, and after the first rise A under B.
TEST_F(RollerTest, TheTickerBringsUpTheNextLineAndStartsOverInANewLanguage) {
  const Ref<GameObject> ticker = Show("ticker", R"({"components": {"VerticalTextRoller": {}},
    "children": [{"name": "A", "components": {"Text": {"text": "1\n2"}}},
                 {"name": "B", "components": {"Text": {"text": "3"}}}]})");
  const float below_a = -TextOf(ticker, "A").GetPreferredHeight() - 20;
  const float below_b = -TextOf(ticker, "B").GetPreferredHeight() - 20;
  const auto column = [&] { return Vector2(PlaceOf(ticker, "A").y, PlaceOf(ticker, "B").y); };

  StepSeconds(3.9);
  EXPECT_EQ(column(), Vector2(0, below_a));
  StepSeconds(1);
  EXPECT_EQ(column(), Vector2(below_b, 0));

  // The language changes while B is moving up, the hardest moment to start over from. 3.9 seconds
  // later the column has to look as it did at the same time after the start.
  StepSeconds(4);  // Into the second rise.
  EXPECT_GT(column().y, 0);
  Run("speak('French')");
  StepSeconds(3.9);
  EXPECT_EQ(column(), Vector2(0, below_a));

  // Running on for a second shows that nothing still tries to move the destroyed lines.
  Scene::Destroy(ticker);
  StepSeconds(1);
}

}  // namespace
}  // namespace rivelane
