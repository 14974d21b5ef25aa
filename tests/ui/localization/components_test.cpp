/*
 * Checks the components that fit an object to the current language: its text, font, sprite,
 * material, animator controller, child template, position and ordinal mark, and the layout of the
 * language list. A typical test builds an object from JSON, switches the language with the script
 * function speak, and reads back what the object shows. Bundles are added before the switch that
 * looks for them. Some components follow later switches, while others settle when they start and
 * then stay as they are.
 */
#include "engine/canvas/image.h"
#include "engine/motion/animator.h"
#include "engine/text/text.h"
#include "ui/localized_test.h"

namespace rivelane {
namespace {

using LocalizedComponentTest = LocalizedTest;

TEST_F(LocalizedComponentTest, AKeyFollowsTheLanguageAndALiteralDoesNot) {
  Show("object", R"({"components": {
    "Text": {"text": "sample", "font": "Fonts/Bold"}, "LocalizeTextComponent": {"_key": 7}}})");
  // The sample text stays until the component has had its first frame, so the key's text is
  // expected after the step and not here.
  Run("expect(shown(object), 'sample')");
  Step();
  // The texts here read as language number and key, so 10:7 is key 7 in English. Assigning a
  // literal sets Key to -1, and the switch to French then leaves it alone, though the font set by
  // hand is Bold again by then. Key 0 does not replace the literal, while key 5 makes the label
  // follow the language once more. The last switch comes after the object is destroyed and must
  // raise no error.
  Run(R"(
    local label = object:Get(LocalizeTextComponent)
    expect(label.text, "10:7")

    label.textUI.font = Engine.Resources.Load("Fonts/Regular", Engine.Font)
    label.text = "Dealer"
    speak("French")
    expect({label.text, label.Key, label.Text.font.name}, {"Dealer", -1, "Bold"})
    label.Key = 0
    expect(label.text, "Dealer")

    label.Key = 5
    expect(label.text, "14:5")
    speak("German")
    expect(label.text, "15:5")
    expect_error("expected an Engine.MeshText", function() return label.textMeshUI end)

    Engine.Object.DestroyImmediate(object)
    speak("Thai")
  )");
}

TEST_F(LocalizedComponentTest, AMeshTextIsDrivenEvenBeforeItIsSwitchedOn) {
  Show("object", R"({"active": false, "components": {
    "MeshText": {"font": "Fonts/Bold"}, "LocalizeTextComponent": {}}})");
  // The object is inactive and no frame is run, so the setters have to work without the component
  // having started.
  Run(R"(
    local label = object:Get(LocalizeTextComponent)
    label.Key = 3
    label:SetColor({1, 0, 0, 1})
    expect({label.textMesh.text, label.textMeshUI.color.g, label.Text.font.name}, {"10:3", 0, "Bold"})
  )");
}

TEST_F(LocalizedComponentTest, WithoutATextEachOperationLogsAndDoesNothing) {
  Show("object", R"({"components": {"LocalizeTextComponent": {}}})");
  Run(R"(
    local label = object:Get(LocalizeTextComponent)
    label.color = {0, 0, 0, 0}
    label.text = "lost"
    expect({label.text, label.color.r}, {"", 1})
  )");
  const auto errors = TakeLogged(LogType::Error);
  // The script touches the label four times, with two writes and two reads, so the fifth error
  // comes from showing the object or from a second one within these. The reads still give usable
  // values: an empty text and a red of 1, not the 0 just written.
  EXPECT_THAT(errors, testing::SizeIs(5));
  EXPECT_THAT(errors, testing::Each(testing::HasSubstr("Text 컴포넌트가 없습니다. : ")));
}

TEST_F(LocalizedComponentTest, ASpriteHasChineseVersionsAndFallsBackToItsOwn) {
  Show("object", R"({"components": {"Image": {"sprite": "Sprites/Common/Chip"},
                                    "LocalizeSpriteComponent": {"_resourceType": "lobby"}}})");
  // The hook answers for a single path, built from the language, the resource type and the
  // sprite's own name. Simplified Chinese finds nothing and shows Chip again. Coming back to
  // Traditional finds Glow once more because the path is still made from Chip, not from the sprite
  // last shown. A nil sprite is ignored, and IsFixed blocks further changes.
  Run(R"(
    local function sprite(name) return Ostrand.Assets.LoadSprite("Sprites/Common/" .. name) end
    function Assets_Load(path)
      if path == "chinesetraditional/lobby/Chip_ChineseTraditional" then return sprite("Glow") end
    end
    local picture = object:Get(LocalizeSpriteComponent)
    for _, case in ipairs({{"ChineseTraditional", "Glow"}, {"ChineseSimplified", "Chip"},
                           {"ChineseTraditional", "Glow"}}) do
      speak(case[1])
      expect(picture.Image.sprite.name, case[2])
    end

    picture:ChangeSprite(sprite("Check"))
    picture:ChangeSprite(nil)
    expect({picture.Image.sprite.name, picture.SpriteName}, {"Check", "Check"})
    picture.IsFixed = true
    picture:ChangeSprite(sprite("Chip"))
    expect(picture.Image.sprite.name, "Check")
  )");
}

TEST_F(LocalizedComponentTest, MaterialsAndControllersComeFromTheLanguagesBundle) {
  WriteResource("Shine.json", R"({"type": "Material"})");
  WriteResource("Win.json", R"({"type": "AnimatorController"})");
  // The bundle's files have the same names as the resources above but differ in one visible thing
  // each: a red color, and a state called Bow.
  AddBundle(
      "localization/thai/ingame",
      {{"Shine.json", R"({"type": "Material", "color": "#FF0000"})"},
       {"Win.json", R"({"type": "AnimatorController", "states": {"Bow": "Clips/Intro_Snow"}})"}});
  const Ref<GameObject> object = Show("object", R"({"components": {
    "Image": {"material": "Shine"}, "LocalizeMaterialComponent": {"_resourceType": "ingame"},
    "Animator": {"controller": "Win"}, "LocalizeAnimationComponent": {"_resourceType": "ingame"}}})");

  // Japanese has no bundle here, so it must bring back the object's own material and controller.
  // The second Thai round shows that the replacement can be made again after that.
  for (const std::string language : {"Thai", "Japanese", "Thai"}) {
    Run("speak('" + language + "')");
    const bool thai = language == "Thai";
    EXPECT_EQ(object->GetComponent<Image>()->material->color.g, thai ? 0 : 1);
    EXPECT_EQ(object->GetComponent<Animator>()->GetController()->states.contains("Bow"), thai);
  }

  // The image has no material, and the other two components lack what they act on, so each of the
  // three logs its own error.
  Show("bare", R"({"components": {"Image": {}, "LocalizeMaterialComponent": {},
                   "LocalizeAnimationComponent": {}, "LocalizePrefabComponent": {}}})");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("매터리얼 정보가 없다!!", "애니메이터가 없다!!",
                                                  "_goTargetObject is null!!"));
}

TEST_F(LocalizedComponentTest, ALanguagesTemplateStandsInForTheFirstObject) {
  AddBundle("localization/japanese/prefabs",
            {{"Logo.json", R"({"components": {"Text": {"text": "ja"}}})"}});
  AddBundle("localization/thai/prefabs",
            {{"Logo.json", R"({"components": {"Text": {"text": "th"}}})"}});
  Show("object", R"({"components": {"LocalizePrefabComponent": {"_goTargetObject": "Frame/Logo"}},
    "children": [{"name": "Frame", "children": [
      {"name": "Logo", "components": {"Text": {"text": "en"}}}]}]})");
  Run(R"(
    speak("Japanese")
    expect({shown(object, "Frame/Logo"), object:GetObject("Logo__defalut__").activeSelf}, {"ja", false})
    speak("Thai")
    expect({shown(object, "Frame/Logo"), object:Find("Frame").childCount}, {"th", 1})
    speak("English")
    expect({shown(object, "Logo"), object:GetObject("Logo").activeSelf}, {"en", true})
    expect(object:Find("Frame").childCount, 0)

    object:GetObject("Logo"):SetActive(false)
    speak("Japanese")
    expect(object:GetObject("Frame/Logo").activeSelf, false)
  )");
}

TEST_F(LocalizedComponentTest, SomeAdjustOnlyToTheLanguageInWhichTheyStart) {
  // The language has to be chosen before the object is shown, since these components read it when
  // they start. The later switch to German must change nothing, although the position list has a
  // German entry.
  Run("speak('Indonesian')");
  const Ref<GameObject> object = Show("object", R"({"components": {
      "Text": {},
      "LocalizePosComponent": {"Pos": [["Indonesian", [1, 1, 0]], ["Indonesian", [2, 3, 4]],
                                       ["German", [9, 9, 9]]]},
      "LocalizeTextFontComponent": {"_LangugeFont": [["Indonesian", "Fonts/Bold"],
                                                     ["Indonesian", "Fonts/Regular"]]},
      "LocalizeChangeResultPageRankOrdinal": {"obj": [["Indonesian", "Num", 30, "Mark", -40, true, 36]]}},
    "children": [
      {"name": "Num", "components": {"Transform": {"anchoredPosition": [0, 8]}}},
      {"name": "Mark", "components": {"MeshText": {"text": "<size=50>Ke-</size>"}}}]})");
  Step();
  Run("speak('German')");

  Transform& root = object->GetTransform();
  // Indonesian is listed twice for both position and font. The last position wins, (2, 3, 4), but
  // the first font does, Bold.
  EXPECT_EQ(root.GetAnchoredPosition3D(), Vector3(2, 3, 4));
  EXPECT_EQ(object->GetComponent<Text>()->GetFont()->name, "Bold");
  EXPECT_EQ(root.Find("Num")->GetAnchoredPosition(), Vector2(30, 8));
  // Mark was the second child and is now the first, at x -40. Num moved to x 30 and kept its y of
  // 8.
  EXPECT_EQ(root.GetChild(0).GetAnchoredPosition(), Vector2(-40, 0));
  // The size is changed inside the text's own tag, from 50 to the 36 given in the row.
  Run("expect(shown(object, 'Mark'), '<size=36>Ke-</size>')");
}

TEST_F(LocalizedComponentTest, TheLanguageListHasTwoColumns) {
  const Ref<GameObject> list = Show("list", R"({
    "components": {"VerticalLayoutGroup": {}, "SettingPopup_Language_ListHelper": {}},
    "children": [{"name": "Item 0: English"}, {"name": "Item 7: Stray"}, {"name": "Item 1: Deutsch"},
                 {"name": "Item 2"}]})");
  Step(2);
  std::vector<Vector2> places;
  for (const auto& item : list->GetTransform().GetChildren()) {
    places.push_back(item->GetAnchoredPosition());
  }
  // Columns are 260 apart and rows 60. Item 0 and Item 1 fill the first row and Item 2 starts the
  // second, while Item 7 takes no slot and stays at zero.
  EXPECT_THAT(places, testing::ElementsAre(Vector2(100, -30), Vector2(0), Vector2(360, -30),
                                           Vector2(100, -90)));
}

}  // namespace
}  // namespace rivelane
