/*
 * Drives the asset loader and the registry of bundles, mostly through Lua. The fixture puts Notice
 * in the resources as "built in" and in a zip as "downloaded", so the text that comes back shows
 * which source answered. Scripts hand values to later scripts of the same test through globals,
 * with frames stepped in between where loading or unloading needs them. Registered bundles and
 * preloaded assets are state that lasts from one script to the next, so the order of the steps
 * matters.
 */
#include "foundation/assets/assets.h"

#include <fmt/format.h>

#include "base/errors.h"
#include "engine/assets/text_asset.h"
#include "support/make_zip.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

constexpr char kPicture[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)";

class AssetsTest : public ScriptTest {
 protected:
  void SetUp() override {
    WriteResource("ui/popup/Notice.txt", "built in");
    WriteResource("ui/popup/Terms.txt", "built in");
    WriteResource("Sprites/Chip.svg", kPicture);
    // Terms is left out, so that a lookup can fall back to the resources. Broken is unfinished
    // JSON. Shop draws one picture from its own bundle and one, Sprites/Chip, from the resources.
    const std::string zip = MakeZip({
        {"Notice.txt", "downloaded"},
        {"Coin.svg", kPicture},
        {"Broken.json", "{"},
        {"Shop.json", R"({"components": {"Image": {"sprite": "Coin"}}, "children": [
           {"name": "Chip", "components": {"Image": {"sprite": "Sprites/Chip"}}}]})"},
    });
    SetGlobal("zip", zip);
    SetGlobal("zip_file", folder_.Write("popup.zip", zip).string());
    SetGlobal("damaged_file", folder_.Write("damaged.zip", "rubbish").string());
    // Assigned without "local", so that the later scripts of each test can use these short names.
    Run("Assets, Bundles, Bundle = Ostrand.Assets, Ostrand.AssetBundles, Engine.AssetBundle");
  }
};

TEST_F(AssetsTest, BundlesLoadFromBytesOrAFileAtOnceOrLater) {
  // Opening the zip does not parse its files: Broken is listed here like the rest and fails only
  // when it is loaded. The requests are kept in globals for the script after the step.
  Run(R"(
    expect(Bundle.FromBytes(zip).assetPaths, {"Broken", "Coin", "Notice", "Shop"})
    expect(Bundle.FromFile(zip_file):Load("Notice").text, "downloaded")
    requests = {Bundle.FromBytesAsync(zip), Bundle.FromFileAsync(zip_file)}
    failing = {Bundle.FromBytesAsync("rubbish", "lobby"), Bundle.FromFileAsync(damaged_file)}
    expect(requests[1].isDone, false)
  )");
  // The asynchronous requests finish in a frame, not in the call that makes them.
  Step();
  // A request that failed is done and has no asset, and raises nothing. The calls that load at
  // once do raise an error, which names the bundle and the file in it. A path that leads out of
  // the bundle finds nothing.
  Run(R"(
    for _, request in ipairs(requests) do expect(request.asset:Load("Notice").text, "downloaded") end
    for _, request in ipairs(failing) do expect({request.isDone, request.asset}, {true, nil}) end

    expect_error("cannot read /dev/zero", Bundle.FromFile, "/dev/zero")
    local bundle = Bundle.FromBytes(zip, "popup")
    expect_error("popup: Broken.json", bundle.Load, bundle, "Broken")
    expect(bundle:Load("../Notice"), nil)
  )");
  // A damaged download is no fault of the program's, to be reported as a crash.
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("lobby: ", "damaged.zip: "));
}

// A few kilobytes can ask the rasteriser for billions of steps: here a hair's-breadth dash along
// long lines, round joins on a stroke a million units wide, and curves flung far outside.
TEST_F(AssetsTest, AnSvgThatWouldTakeTooLongToDrawIsDamaged) {
  // A dash length of .1 cuts each line of 4096 units into 40,960 dashes and gaps, so these four
  // short paths ask for 163,840 pieces.
  std::string dashes;
  for (int row = 0; row < 4; ++row) {
    dashes += fmt::format("<path d='M0 {}h4096' stroke='#000' stroke-dasharray='.1'/>", row);
  }
  std::string joins;
  for (int point = 0; point < 30; ++point) {
    joins += fmt::format("L{} 9", point);
  }
  std::string curves;
  for (int curve = 0; curve < 300; ++curve) curves += "C1e6 1e6 -1e6 -1e6 4096 0";
  const auto svg = [](const std::string& inside) {
    return "<svg width='4096' height='4096'>" + inside + "</svg>";
  };
  // "fine" has a curve, a stroke and dashes over the same 4096 units and must still load, so it is
  // the amount of work that is refused and not the use of these features.
  SetGlobal("zip", MakeZip({
                       {"Sprites/dashes.svg", svg(dashes)},
                       {"Sprites/joins.svg", svg("<g stroke='#000' stroke-linejoin='round'>"
                                                 "<path stroke-width='1e6' d='M1 1" +
                                                 joins + "'/></g>")},
                       {"Sprites/curves.svg", svg("<path d='M0 0" + curves + "'/>")},
                       {"Sprites/fine.svg", svg("<path d='M0 0C1 1 2 2 4096 4096' stroke='red' "
                                                "stroke-dasharray='8'/>")},
                   }));
  Run(R"(
    local bundle = Bundle.FromBytes(zip, "heavy")
    for _, name in ipairs({"dashes", "joins", "curves"}) do
      expect_error("heavy: Sprites/" .. name .. ".svg: the picture is damaged", bundle.Load, bundle,
                   "Sprites/" .. name)
    end
    expect(bundle:Load("Sprites/fine").width, 4096)
  )");
}

TEST_F(AssetsTest, RegisteredBundlesAreFoundByFullPathAndComeBeforeResources) {
  // An asset in a bundle is found by the bundle's registered path followed by its own name: a bare
  // name, a leading slash or part of the folder finds nothing. The bundle calls do not fall back,
  // so Terms is nil there. LoadAssetBoth asks the bundle first, giving "downloaded" for Notice,
  // and then the resources, giving "built in" for Terms, while ReadText passes over the bundle.
  Run(R"(
    local Text = Engine.TextAsset
    Bundles.AddAssetBundle("ui/popup", Bundle.FromBytes(zip))
    Bundles.AddAssetBundle("", Bundle.FromBytes(zip))
    expect_error("already registered", Bundles.AddAssetBundle, "ui/popup", Bundle.FromBytes(zip))
    expect_error("no bundle", Bundles.AddAssetBundle, "ui/lobby", nil)
    expect({Bundles.IsDownloaded("ui/popup"), Bundles.IsDownloaded("ui/lobby")}, {true, false})

    expect(Bundles.Get("ui/popup/Notice", Text), Assets.LoadAssetBundle("ui/popup", "Notice", Text))
    for _, path in ipairs{"Notice", "/Notice", "ui/Notice", "ui/popup/Terms"} do
      expect(Assets.ReadTextFromAssetBundle(path), nil)
    end
    expect(Assets.LoadAssetBundleObject("ui/popup/Notice"), nil)
    expect(Assets.InstantiateFromAssetBundle("ui/popup/Missing", nil), nil)
    expect(Assets.InstantiateFromAssetBundle("ui/lobby/Table", nil), nil)

    expect(Assets.LoadAssetBoth("ui/popup/Notice", Text).text, "downloaded")
    expect(Assets.LoadAssetBoth("ui/popup/Terms", Text).text, "built in")
    expect(Assets.ReadText("ui/popup/Notice"), "built in")
    expect(Assets.LoadTextureBoth("ui/popup/Coin").width, 8)
    expect(Assets.LoadSpriteBoth("Sprites/Chip").name, "Chip")
  )");
  EXPECT_THAT(TakeLogged(LogType::Error),
              Mention("ui/lobby/Table: no bundle is loaded under \"ui/lobby\""));
}

TEST_F(AssetsTest, ClearUnloadsEveryBundleAndLeavesWhatWasLoadedUsable) {
  // The shop and the template stay in globals, so that the garbage collection takes neither. The
  // bundle that was never registered is there to show that Clear unloads it too.
  Run(R"(
    unregistered = Bundle.FromBytes(zip)
    Bundles.AddAssetBundle("ui/popup", Bundle.FromBytes(zip))
    shop = Assets.InstantiateFromAssetBundle("ui/popup/Shop", nil)
    template = Assets.LoadAssetBundleObject("ui/popup/Shop")
    Bundles.Clear()
    collectgarbage()
  )");
  Step();
  // The parent is checked before the bundle is looked up: ui/popup is unloaded by now, yet the
  // error is about the destroyed transform. The template still makes whole objects, with the
  // picture from the unloaded bundle and the very sprite that the resources give. Clear also frees
  // the name, so ui/popup can be registered again.
  Run(R"(
    expect(Bundles.IsDownloaded("ui/popup"), false)
    expect(unregistered:Load("Notice"), nil)
    local gone = Engine.GameObject("gone").transform
    Engine.Object.DestroyImmediate(gone.gameObject)
    for _, instantiate in ipairs {
      function() Assets.Instantiate(template, gone) end,
      function() Assets.InstantiateFromAssetBundle("ui/popup/Shop", gone) end,
      function() Engine.Object.Instantiate(template, gone) end,
    } do
      expect_error("argument 2 is a destroyed Engine.Transform", instantiate)
    end
    local second = Assets.Instantiate(template, shop.transform)
    expect(second.transform.parent, shop.transform)
    expect(second:Get(Engine.Image).sprite.texture.width, 8)
    expect(second:Get("Chip", Engine.Image).sprite, Assets.LoadSprite("Sprites/Chip"))
    Bundles.AddAssetBundle("ui/popup", Bundle.FromBytes(zip))
  )");
}

TEST_F(AssetsTest, WhatIsPreloadedIsGivenWhateverIsAskedForAndOutlivesClear) {
  // Before the preload, asking for the text as a Sprite gives nil. Once it is in the pool, the
  // same call gives the text itself.
  Run(R"(
    expect(Assets.Load("ui/popup/Terms", Engine.Sprite), nil)
    Ostrand.App.StartCoroutine(Assets.LoadAsyncToPool("ui/popup/Terms"))
    Ostrand.App.StartCoroutine(Assets.LoadAsyncToPool("ui/Nothing"))
  )");
  Step(2);
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("로드 할 수 없는 에셋입니다. -> ui/Nothing"));
  // Lua takes the pooled object as it is, but a C++ caller has named a type, and a text cannot be
  // cast to a Template.
  EXPECT_THROW(Assets::Load<Template>("ui/popup/Terms"), InvalidCastError);

  // Notice is loaded but not preloaded, for comparison. Both files then change on the disk, so the
  // text shows whether an asset was kept or read again.
  Assets::Load<TextAsset>("ui/popup/Notice");
  WriteResource("ui/popup/Notice.txt", "changed");
  WriteResource("ui/popup/Terms.txt", "changed");
  Run(R"(
    Bundles.Clear()
    expect(Assets.Load("ui/popup/Terms", Engine.Sprite).text, "built in")
    expect(Assets.ReadText("ui/popup/Notice"), "changed")
  )");
}

TEST_F(AssetsTest, DataComesFromTheGuideBundleOrElseFromTheDefaults) {
  // Notice is in the defaults and in the bundle, Ranks in the defaults alone, so one pair of calls
  // shows both the preference and the fallback.
  WriteResource("DefaultData/Notice.txt", "default");
  WriteResource("DefaultData/Ranks.json", "[1]");
  Run(R"(
    expect(Assets.LoadData("Notice"), "default")
    Bundles.AddAssetBundle("data/guide", Bundle.FromBytes(zip))
    expect({Assets.LoadData("Notice"), Assets.LoadData("Ranks")}, {"downloaded", "[1]"})
    expect(Assets.LoadData("Nothing"), nil)
    expect(Assets.Instantiate("Nothing"), nil)
  )");
}

TEST_F(AssetsTest, FilesOfOnePathMayReferToEachOtherAndShareOnePicture) {
  // Frame.json names the texture "Frame", which is its own path: this must reach Frame.svg and not
  // lead back to the JSON. Badge does the same with a template and its sprite.
  WriteResource("Frame.svg", kPicture);
  WriteResource("Frame.json", R"({"type": "Sprite", "texture": "Frame", "border": [2]})");
  WriteResource("Badge.svg", kPicture);
  WriteResource("Badge.json", R"({"components": {"Image": {"sprite": "Badge"}}})");
  // Chip is loaded as a sprite and then as a texture, Frame the other way round. Either order must
  // give one shared texture and not two equal ones.
  Run(R"(
    expect(Assets.LoadSprite("Sprites/Chip").texture, Assets.LoadTexture("Sprites/Chip"))
    expect(Assets.LoadTexture("Frame"), Assets.LoadSprite("Frame").texture)
    expect(Assets.LoadSprite("Frame").border.left, 2)
    expect(Assets.LoadSprite("Badge"), Assets.Instantiate("Badge"):Get(Engine.Image).sprite)
  )");
}

TEST_F(AssetsTest, AFileInABundleNeedsNoExtension) {
  // The entry has no extension to match, so it is found by its bare name.
  SetGlobal("guide", MakeZip({{"Rules", "plain"}}));
  Run(R"(expect(Bundle.FromBytes(guide):Load("Rules", Engine.TextAsset).text, "plain"))");
}

}  // namespace
}  // namespace rivelane
