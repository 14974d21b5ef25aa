/*
 * Tests the helpers that scripts and C++ use to find, create, place and pool scene objects, and
 * the fitting of cameras to a screen's safe area. The fixture builds one small board and shares it
 * with Lua through globals, and the tests then run Lua snippets or call the typed C++ forms on the
 * same objects. Misses are checked through the log as well as through the results, since several
 * helpers report them there and give nil.
 */
#include "base/errors.h"
#include "engine/assets/asset_bundle.h"
#include "engine/canvas/camera.h"
#include "engine/scene/scene.h"
#include "foundation/assets/asset_bundles.h"
#include "foundation/scene/go_helper.h"
#include "foundation/scene/object_pool.h"
#include "support/make_zip.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

using testing::Contains;
using testing::HasSubstr;

class SceneHelpersTest : public ScriptTest {
 protected:
  // The board sits at x 100 with scale 2, so local and world values differ and a mix-up of the two
  // shows in the numbers. Seat and Pot start inactive, as does the Chip template, which lets the
  // tests see what gets woken.
  void SetUp() override {
    WriteResource("Chip.json", R"({"active": false,
      "components": {"Transform": {"localPosition": [5, 6, 0], "localScale": [3, 3, 3]}}})");
    table_ = Build(R"({"layer": 5,
      "components": {"Transform": {"localPosition": [100, 0, 0], "localScale": [2, 2, 2]}},
      "children": [
        {"name": "Seat", "active": false, "children": [{"name": "Card"}]},
        {"name": "Pot", "active": false,
         "components": {"Image": {}, "Transform": {"anchorMin": [0, 0], "anchorMax": [0, 0]}}}]})");
    SetGlobal("board", table_);
    // `board` must be set before this runs. `seat` is a game object but `pot` is an Image
    // component, so calls on `pot` also cover component receivers. The globals stay for the later
    // Run of the test.
    Run("Image = Engine.Image; seat = board:Get('Seat'); pot = board:Get('Pot', Image)");
  }

  Ref<GameObject> table_;
};

TEST_F(SceneHelpersTest, ObjectsAndComponentsFindChildrenAndSomeFormsLogAMiss) {
  // In the `or` chains a call runs only if those before it gave nil, so a wrong hit fails the
  // comparison and also keeps the later misses out of the log.
  Run(R"(
    for _, me in ipairs{board, board.transform} do
      expect(me:Find("Seat/Card").name, "Card")
      expect({me:FindObject("Seat"), me:GetObject("Seat"), me:Get("Seat")}, {seat, seat, seat})
      expect(me:Find("a/b") or me:GetObject("a/b") or me:Get("a/b", Image), nil)
      expect(me:Add("a/b", Image) or me:GetOrAdd("a/b", Image), nil)
    end
    expect(board:FindObject("a") or board:Get("b") or pot:Find("c", true) or pot:Create("d", "Chip"), nil)
    expect({board.transform:GetSiblingIndex("Pot"), pot:GetSiblingIndex("e")}, {1, 0})
  )");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("[a] 를 찾을 수 없습니다.", "[b] 를", "[c] 를",
                                                  "[d] 를", "[e] 해당 자식을 찾을 수 없습니다."));
}

// Three Images are counted at the end: Pot's own, the second one that Add put there, and the one
// that GetOrAdd gave Seat. The `true` includes inactive objects, without which neither child would
// count.
TEST_F(SceneHelpersTest, AddAlwaysAddsWhileTheOthersReuse) {
  Run(R"(
    expect({pot:GetOrAdd(Image), pot:AddOrGet(Image), board:GetOrAdd("Pot", Image)}, {pot, pot, pot})
    expect(pot:Add(Image) ~= pot, true)
    expect(board:GetOrAdd("Seat", Image).gameObject, seat)
    expect(#board:GetComponentsInChildren(Image, true), 3)
  )");
}

// The Chip template is inactive at y 6; its clones are active but keep that position. Seat ends
// with 4 children: Card and one clone from each of the three forms.
TEST_F(SceneHelpersTest, CreateGivesAnActiveClonePlacedAsItsTemplateIs) {
  Run(R"(
    local template = Ostrand.Assets.LoadObject("Chip")
    for _, chip in ipairs{seat:Create("Chip"), seat.transform:Create(template),
                          board.transform:Create("Seat", "Chip")} do
      expect({chip.activeSelf, chip.transform.parent, chip.transform.localPosition.y},
             {true, seat.transform, 6})
    end
    expect(seat.transform.childCount, 4)
    expect(board:Create("Nothing"), nil)
  )");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("[Nothing] 해당 프리팹을 찾을 수 없습니다."));
}

// The first call wakes both children, as both were asleep, although the board itself goes off.
// Before the second, Seat is awake, so Pot stays asleep. On a destroyed receiver SetActive logs an
// error, whereas Normalize raises one.
TEST_F(SceneHelpersTest, SetActiveWakesChildrenOnlyIfAllSleepAndSurvivesADestroyedReceiver) {
  Run(R"(
    board:SetActive(false, true)
    expect({board.activeSelf, seat.activeSelf, pot.gameObject.activeSelf}, {false, true, true})
    pot:SetActive(false)
    board:SetActive(true, true)
    expect({board.activeSelf, pot.gameObject.activeSelf}, {true, false})

    Engine.Object.DestroyImmediate(board)
    pot:SetActive(true)
    board:SetActive(true, false)
    expect_error("destroyed", board.Normalize, board)
  )");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("GoHelper obj null"));
}

TEST_F(SceneHelpersTest, PlacesAndOrdersObjects) {
  // ToLocal takes a world point into the space of Pot's parent: (120 - 100) / 2 = 10 and 40 / 2 =
  // 20. ToAnchored measures from the anchor at the board's corner (-50, -50), giving 60 and 70.
  // SetParent keeps the world position: Pot is at x 100 by then, yet the loose object stays at 0.
  Run(R"(
    local function xyz(v) return {v.x, v.y, v.z} end
    expect(xyz(pot:ToLocal{120, 40, 2}), {10, 20, 1})
    expect(xyz(pot:ToAnchored{120, 40, 2}), {60, 70, 0})
    expect(xyz(pot.transform.localPosition), {-50, -50, 0})

    pot:SetLocal(board)
    pot:SetLocalZ(7)
    expect({xyz(pot.transform.localPosition), pot.transform.localScale.y}, {{100, 0, 7}, 2})
    pot:Normalize()
    expect({xyz(pot.transform.localPosition), pot.transform.localScale.y}, {{0, 0, 0}, 1})

    pot:SetAsFirstSibling()
    expect({pot:GetSiblingIndex(), seat:GetSiblingIndex()}, {0, 1})
    local loose = Engine.GameObject()
    loose:SetParent(pot)
    expect({loose.transform.parent, loose.transform.position.x}, {pot.transform, 0})
    expect_error("nil", loose.SetParent, loose, nil)
  )");
}

TEST_F(SceneHelpersTest, EdgesAreMeasuredInwardFromTheAnchors) {
  // On the board's 100 by 100 area, centred on its origin, the insets leave x from -49 to 47 and y
  // from -46 to 48. Doubled and moved by 100 in x, the corners are (2, -92) and (194, 96).
  Run(R"(
    local rect = pot.transform
    rect:SetAnchor({0, 0}, {1, 1})
    rect:SetFull()
    expect(rect.rect.width, 100)
    rect:SetLeft(1); rect:SetTop(2); rect:SetRight(3); RectTransformHelper.SetBottom(rect, 4)
    expect({rect:GetLeft(), RectTransformHelper.GetTop(rect)}, {1, 2})
    local corners = rect:GetWorldCorners()
    expect({corners[1].x, corners[1].y, corners[3].x, corners[3].y}, {2, -92, 194, 96})
  )");
}

TEST_F(SceneHelpersTest, TheTypedFormsAndAddChild) {
  const Ref<Camera> camera = GOHelper::Create<Camera>(table_, "Seat", "Chip");
  EXPECT_EQ(GOHelper::Get<Camera>(table_, "Seat/Chip(Clone)"), camera);
  EXPECT_EQ(GOHelper::AddOrGet<Camera>(*camera), camera);
  EXPECT_FALSE(GOHelper::Find<Camera>(table_, "quiet", false));
  EXPECT_FALSE(GOHelper::Add<Camera>(table_, "loud"));
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("[loud]"));
  EXPECT_THROW(GOHelper::Get<Camera>(Ref<GameObject>()), NullReferenceError);

  // AddChild takes the parent's layer and puts the clone at the parent's origin. Had it kept the
  // template's local (5, 6, 0), as Create does, the world position would be (110, 12, 0).
  const auto child = GOHelper::AddChild(table_, *Template::Borrowing(camera->GetGameObject()));
  EXPECT_EQ(child->layer, 5);
  EXPECT_EQ(child->GetTransform().GetPosition(), Vector3(100, 0, 0));
  // Here the receiver is its own template, so the clone goes under the object it is copied from.
  EXPECT_TRUE(GOHelper::Create<Camera>(child, *Template::Borrowing(*child)));
}

TEST_F(SceneHelpersTest, ThePoolClonesAndDestroysAndKeepsNothing) {
  AssetBundles::AddAssetBundle(
      "rings", AssetBundle::FromBytes(AsBytes(MakeZip({{"7.json", R"({"children": []})"}}))));
  EXPECT_EQ(ObjectPool::PopFromAssetBundles("rings", "7")->name, "7(Clone)");
  const auto chip = ObjectPool::Pop("Chip", table_->GetTransform());
  // Pop resets the local scale to 1: the template's 3 under the board's 2 would give 6.
  EXPECT_EQ(chip->GetTransform().GetLossyScale(), Vector3(2));

  // Counted while the chip still lives. Push destroys it, and neither the null Push nor Reserve
  // changes the number, so one object fewer remains after the Step.
  const std::size_t objects = Scene::CountObjects();
  ObjectPool::Push(chip);
  ObjectPool::Push(nullptr);
  ObjectPool::Reserve("Chip", 3);
  Step();
  EXPECT_EQ(Scene::CountObjects(), objects - 1);

  EXPECT_FALSE(ObjectPool::Pop("Nothing"));
  EXPECT_FALSE(ObjectPool::PopFromAssetBundles("rings", "8"));
  const auto lines = TakeLogged(LogType::Log);
  EXPECT_THAT(lines, Contains(HasSubstr("해당 경로에 프리팹이 없습니다. Nothing")));
  EXPECT_THAT(lines, Contains(HasSubstr("에셋번들에 프리팹이 없습니다. rings")));
}

using SafeScreenSizeTest = ScriptTest;

TEST_F(SafeScreenSizeTest, AScreenWithoutInsetsIsLeftAlone) {
  Run(R"(
    SafeScreenSize.SetSize("Main Camera")
    SafeScreenSize.SetSize("MainCanvas")
    expect(SafeScreenSize.IsLikeiPhoneX(), false)
    expect(Engine.GameObject.Find("screen_camera"), nil)
    expect_error('no object "Nothing"', SafeScreenSize.SetSize, "Nothing")
  )");
}

TEST_F(SafeScreenSizeTest, TheCameraIsFittedBetweenTheInsetsOverOneBackdrop) {
  // Of 1280 rows, 1000 remain between the insets. The same camera is fitted twice, by component
  // and by name, and must neither shrink again nor get a second backdrop.
  UseSettings(R"({"screen": {"safe_insets": {"bottom": 100, "top": 180}}})");
  Run(R"(
    local camera = Engine.GameObject.Find("Main Camera"):Get(Engine.Camera)
    SafeScreenSize.SetSize(camera)
    SafeScreenSize.SetSize("Main Camera")
    expect(SafeScreenSize.IsLikeiPhoneX(), true)
    expect(camera.rect, Engine.Rect(0, 100 / 1280, 1, 1000 / 1280))
    local backdrop = camera:Get("screen_camera", Engine.Camera)
    expect({camera.transform.childCount, backdrop.depth, backdrop.cullingMask}, {1, -10, 0})
  )");
}

// The viewport's corner is a share of the screen, so the far edges stay on it.
TEST_F(SafeScreenSizeTest, TheViewportEndsAtTheOtherInset) {
  // The width is 720 - 88 - 20 = 612, so the right edge falls at 88 + 612 = 700. With no top inset
  // the area reaches 1.
  UseSettings(R"({"screen": {"safe_insets": {"left": 88, "right": 20, "bottom": 60}}})");
  Run(R"(
    expect(SafeScreenSize.IsLikeiPhoneX(), true)
    local area = SafeScreenSize.safeArea
    expect_near({area.x, area.y, area.x + area.width, area.y + area.height},
                {88 / 720, 60 / 1280, 700 / 720, 1}, 1e-6)
  )");
}

}  // namespace
}  // namespace rivelane
