/*
 * Checks sorting, masks, groups, scaling, cameras and pictures by looking at single points of a
 * 200 by 200 screen. Show builds a canvas from JSON and steps the engine once; ExpectAt then
 * compares both the object hit at a point and the colour drawn there. Tests change components
 * between checks, without another Step unless the layout must follow the screen or a new parent.
 * Points count from the bottom left.
 */
#include "engine/canvas/canvas.h"

#include <source_location>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/settings.h"
#include "engine/assets/resources.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scene_drawing.h"
#include "engine/canvas/screen_space.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace rivelane {
namespace {

constexpr Vector2 kMiddle{100, 100};

// Gives each test a 200 by 200 screen. A default object then covers 50 to 150 both ways, which the
// numbers in the tests rely on.
class Canvases : public EngineTest {
 protected:
  Canvases() { Resize(200, 200); }

  static void Resize(int width, int height) { Screen::Open({width, height, true}); }

  // A canvas with these children. An object is 100 by 100 and centred unless it says otherwise.
  Ref<GameObject> Show(std::string_view children, std::string_view canvas = "{}") {
    // The doubled braces are fmt's way to write single ones in the JSON.
    const auto object = Build(
        fmt::format(R"({{"components": {{"Canvas": {}}}, "children": [{}]}})", canvas, children));
    Step();
    return object;
  }

  template <class T>
  static T& Part(std::string_view path) {
    return *Scene::Find(path)->GetComponent<T>();
  }

  // What is hit at a point must be what is seen there.
  static void ExpectAt(Vector2 point, std::string_view name, Color color,
                       std::source_location where = std::source_location::current()) {
    // Names the calling line in a failure, which would otherwise point into this helper.
    const testing::ScopedTrace trace(where.file_name(), where.line(), name);
    const Ref<Graphic> hit = Raycast(point);
    // Name and colour are checked apart, as a see-through object can be hit while another is seen.
    EXPECT_EQ(hit ? hit->GetName() : "nothing", name);
    EXPECT_THAT(CaptureScreen()->GetPixel(point.x, point.y), LooksLike(color));
  }
};

TEST_F(Canvases, SortByLayerThenOrderThenTree) {
  Show(R"({"name": "Red", "components": {"Image": {"color": "#FF0000"}}})",
       R"({"sortingLayerName": "MainCanvas", "sortingOrder": 1})");
  Show(R"({"name": "Green", "components": {
             "Image": {"color": "#00FF00"},
             "Canvas": {"sortingLayerName": "MainCanvas", "sortingOrder": 200}}},
          {"name": "Blue", "components": {"Image": {"color": "#0000FF"}}})",
       R"({"sortingLayerName": "Unheard of", "sortingOrder": 900})");
  // Red wins although the other canvas has order 900, because an unknown layer sorts below
  // MainCanvas. Green's own layer and order do not count until overrideSorting is set.
  ExpectAt(kMiddle, "Red", kRed);

  Part<Canvas>("Green").overrideSorting = true;
  ExpectAt(kMiddle, "Green", kGreen);

  // A MeshRenderer's layer lifts the image on the same object above Green.
  Scene::Find("Blue")->AddComponent<MeshRenderer>()->sortingLayerName = "MainTopCanvas";
  ExpectAt(kMiddle, "Blue", kBlue);

  Scene::DestroyImmediate(Part<MeshRenderer>("Blue"));
  Part<Canvas>("Green").overrideSorting = false;
  Part<Image>("Red").SetEnabled(false);
  // With the overrides gone and Red off, the tree decides: Blue is the later sibling and lies on
  // top.
  ExpectAt(kMiddle, "Blue", kBlue);

  Scene::Find("Blue")->SetActive(false);
  Part<Canvas>("Green").SetEnabled(false);
  // An image without a canvas above it is neither drawn nor hit.
  Build(R"({"components": {"Image": {}}})");
  ExpectAt(kMiddle, "nothing", kBlack);
}

TEST_F(Canvases, MasksNestAndAnOverridingCanvasEscapesThem) {
  Show(R"({"name": "Outer", "components": {"RectMask": {}}, "children": [
    {"name": "Inner", "components": {"RectMask": {}, "Transform": {"anchoredPosition": [60, 0]}},
     "children": [{"name": "Sheet", "components": {
       "Image": {}, "Canvas": {}, "Transform": {"sizeDelta": [900, 900]}}}]}]})");
  // Outer covers x from 50 to 150 and Inner, moved by 60, from 110 to 210, so 110 to 150 is left.
  // The left edge belongs to it and the right one does not.
  ExpectAt({110, 100}, "Sheet", kWhite);
  ExpectAt({149, 149}, "Sheet", kWhite);
  ExpectAt({109, 100}, "nothing", kBlack);
  ExpectAt({150, 100}, "nothing", kBlack);

  // Inner now begins at 150, where Outer ends. The empty overlap must hide everything and not
  // count as no mask.
  Part<Transform>("Inner").SetAnchoredPosition({100, 0});
  ExpectAt({160, 100}, "nothing", kBlack);

  Part<Canvas>("Sheet").overrideSorting = true;
  ExpectAt({5, 5}, "Sheet", kWhite);
}

TEST_F(Canvases, GroupsFadeAndLetThePointerThrough) {
  // Floor is fully transparent yet still catches the pointer, which shows when Inner lets it
  // through.
  Show(R"({"name": "Floor", "components": {"Image": {"color": "#00000000"}}},
    {"name": "Outer", "components": {"CanvasGroup": {"alpha": 0.5}}, "children": [
      {"name": "Inner", "components": {"CanvasGroup": {"alpha": 0.5}, "Image": {}}}]})");
  // White at 0.5 times 0.5 over black.
  const Color quarter{0.25F, 0.25F, 0.25F, 1};
  ExpectAt(kMiddle, "Inner", quarter);

  Part<CanvasGroup>("Outer").blocksRaycasts = false;
  Part<CanvasGroup>("Outer").interactable = false;
  // The hit falls through to Floor, but Inner is still drawn, so the colour stays.
  ExpectAt(kMiddle, "Floor", quarter);
  EXPECT_FALSE(CanvasGroup::AllowInteraction(*Scene::Find("Inner")));

  Part<CanvasGroup>("Inner").ignoreParentGroups = true;
  // Without its parent's groups only Inner's own 0.5 counts, and Outer's two switches no longer
  // apply to it.
  ExpectAt(kMiddle, "Inner", {0.5F, 0.5F, 0.5F, 1});
  EXPECT_TRUE(CanvasGroup::AllowInteraction(*Scene::Find("Inner")));

  // Disabled groups count for nothing, so Inner is drawn in full white, while its raycastTarget
  // keeps the pointer off it.
  Part<CanvasGroup>("Outer").SetEnabled(false);
  Part<CanvasGroup>("Inner").SetEnabled(false);
  Part<Image>("Inner").raycastTarget = false;
  ExpectAt(kMiddle, "Floor", kWhite);
}

TEST_F(Canvases, ATurnedCardIsHitWhereItIsSeen) {
  Show(R"({"name": "Card", "components": {"Image": {},
           "Transform": {"pivot": [0, 0.5], "localEulerAngles": [0, 120, 0]}}})");
  auto& card = Part<Transform>("Card");
  // The card turns about its left edge at x = 100. Its width of 100 times cos 120° is -50, so it
  // covers 50 to 100, seen from behind.
  ExpectAt({55, 100}, "Card", kWhite);
  ExpectAt({45, 100}, "nothing", kBlack);
  ExpectAt({105, 100}, "nothing", kBlack);
  // The point lies 25 left of the edge, and -25 / -0.5 is 50.
  EXPECT_NEAR(ScreenPointToLocalPoint(card, {75, 100})->x, 50, 0.01);

  card.SetLocalEulerAngles({0, 90, 0});
  // Edge on, the card has no single point under the pointer, so there is no result.
  EXPECT_FALSE(ScreenPointToLocalPoint(card, kMiddle));
  ExpectAt(kMiddle, "nothing", kBlack);
}

TEST_F(Canvases, AScalerFitsItsCanvasAtOnceAndFollowsTheScreen) {
  const struct {
    const char* fields;
    Vector2 size;
  } cases[] = {
      {R"("scaleFactor": 4)", {100, 25}},
      {R"("scaleFactor": 0)", {40'000, 10'000}},
      {R"("uiScaleMode": "ScaleWithScreenSize")", {200, 50}},
      {R"("uiScaleMode": "ScaleWithScreenSize", "matchWidthOrHeight": 0.5)", {400, 100}},
      {R"("uiScaleMode": "ScaleWithScreenSize", "screenMatchMode": "Expand")", {800, 200}},
      {R"("uiScaleMode": "ScaleWithScreenSize", "screenMatchMode": "Shrink")", {200, 50}},
  };
  for (const auto& [fields, size] : cases) {
    Resize(400, 100);
    const auto canvas = Build(fmt::format(
        R"({{"components": {{"Canvas": {{}},
             "CanvasScaler": {{"referenceResolution": [200, 200], {}}}}}}})",
        fields));
    // Measured before any Step, as the scaler has to take effect on being built.
    EXPECT_LT(glm::distance(canvas->GetTransform().GetRect().Size(), size), 0.01F) << fields;
    Resize(300, 500);
    Step();
    // Whatever the scale, the canvas must cover the new screen exactly.
    const Rect bounds = ScreenBounds(canvas->GetTransform());
    EXPECT_LT(glm::length(bounds.Min()) + glm::distance(bounds.Max(), {300, 500}), 0.01F) << fields;
  }
}

TEST_F(Canvases, ACanvasThatGetsItsParentInTimeKeepsItsRectangle) {
  const auto root = Show("");
  const auto cell = Build(R"({"components": {"Canvas": {}}})");
  // A canvas without a parent takes the screen's size. This one gets a parent before the next
  // Step, so it must keep its 100 by 100.
  cell->GetTransform().SetParent(root->GetTransform(), false);
  Step();
  EXPECT_EQ(cell->GetTransform().GetRect().Size(), Vector2(100, 100));
}

TEST_F(Canvases, TheyKeepToTheMainCameraAndOneBehindItFillsTheRest) {
  Settings::Merge(R"({"screen": {"safe_insets": {"bottom": 50, "top": 10}}})", "test");
  // 200 less 50 below and 10 above leaves a height of 140.
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 50, 200, 140}));

  // The camera's rectangle, 0.25 and 0.7 of 200, is the same 50 and 140. Its mask of 1 lets
  // through layer 0 only.
  const auto main = Build(R"({"components": {"Camera":
    {"rect": [0, 0.25, 1, 0.7], "backgroundColor": "#00FF00", "cullingMask": 1}}})");
  Build(R"({"components": {"Camera": {"depth": -10, "backgroundColor": "#0000FF"}}})");
  const auto canvas = Show(R"({"name": "Bar", "components":
    {"Image": {}, "Transform": {"sizeDelta": [20, 900]}}})");

  EXPECT_EQ(ScreenBounds(canvas->GetTransform()), Screen::SafeArea());
  EXPECT_EQ(main->GetComponent<Camera>()->ViewportToWorldPoint({1, 1, 0}),
            canvas->GetTransform().GetWorldCorners()[2]);
  // The bar is 900 high but is cut off at the camera's lower edge, and at 49 the camera of lower
  // depth shows.
  ExpectAt({100, 50}, "Bar", kWhite);
  ExpectAt({100, 49}, "nothing", kBlue);
  // Layer 1 is not in the mask, so the bar is neither drawn nor hit.
  Scene::Find("Bar")->layer = 1;
  ExpectAt({100, 50}, "nothing", kGreen);
}

TEST_F(Canvases, ImagesSliceKeepTheirAspectAndFollowTheirMaterial) {
  WriteResource("Tile.jpg", AsText(Quarters(40)->EncodeToJPG(100)));
  WriteResource("Tile.json", R"({"type": "Sprite", "texture": "Tile", "border": [30, 30, 0, 0]})");
  WriteResource("Shift.json", R"({"type": "Material", "mainTextureOffset": [0.5, 0]})");
  Show(R"({"name": "Tile", "components": {"Image": {"sprite": "Tile", "type": "Sliced"},
           "Transform": {"sizeDelta": [200, 100]}}})");
  // The first 30 columns and rows of the picture keep their size and the last 10 stretch. At x =
  // 40 the picture is therefore read just past column 30, in its right half.
  ExpectAt({10, 60}, "Tile", kBlue);
  ExpectAt({40, 60}, "Tile", kWhite);
  ExpectAt({10, 90}, "Tile", kRed);

  auto& image = Part<Image>("Tile");
  image.type = ImageType::Simple;
  // Stretched evenly, x = 40 of 200 is column 8 of 40, in the left half.
  ExpectAt({40, 60}, "Tile", kBlue);
  image.preserveAspect = true;
  // The square picture now covers x from 50 to 150, but the object's whole rectangle is still hit.
  ExpectAt({40, 60}, "Tile", kBlack);
  ExpectAt({60, 60}, "Tile", kBlue);

  image.material = Resources::Load<Material>("Shift");
  image.material->SetColor("_Color", kRed);
  // The offset moves the point from the blue quarter to the white one, which the colour turns red;
  // blue times red would be black.
  ExpectAt({60, 60}, "Tile", kRed);
  EXPECT_THROW(image.material->SetTextureScale("_Color", {1, 1}), KeyNotFoundError);
}

TEST_F(Canvases, ADamagedPictureIsAnErrorThatNamesIt) {
  for (const char* file : {"Torn.png", "Bent.svg"}) {
    WriteResource(file, "<svg");
    // The first four letters, "Torn" or "Bent", are the resource's name; the error must give the
    // full file name.
    EXPECT_THAT([&] { Resources::Load<Sprite>(std::string(file, 4)); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr(file)));
  }
}

}  // namespace
}  // namespace rivelane
