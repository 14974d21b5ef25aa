/*
 * Lets Lua scripts build objects under the main canvases, then reads back the pixels, raycast hits
 * and coordinates that result. Most expectations sit inside the scripts themselves. The first test
 * wants exact answers, while the second only wants frames, captures and raycasts to keep working
 * under extreme numbers.
 */
#include "support/pictures.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

using ScreenFromScripts = ScriptTest;

TEST_F(ScreenFromScripts, BuildsOnTheMainCanvasesAndCapturesThem) {
  WriteResource("Chip.svg",
                "<svg width='40' height='20'><path d='M0 0h40v20H0' fill='#fff'/></svg>");
  // The chip is 40 by 20 around the screen's middle (360, 640), so it covers rows 630 to 649.
  // Hence (360, 660) hits the photo behind it, and two rows captured from 649 are red, then blue.
  // Column 719 is the last, so a capture 2 wide from there is refused.
  Run(R"(
    local function Add(layer, class)
      local popups = Engine.GameObject.Find(layer .. "/Popups").transform
      expect(popups.rect.height, Engine.Screen.height)
      return Engine.GameObject("Added", popups):AddComponent(class)
    end
    local chip = Add("MainTopCanvas", Engine.Image)
    chip.sprite = Engine.Resources.Load("Chip", Engine.Sprite)
    chip.color = "#FF0000"
    chip:SetNativeSize()
    expect(chip.sprite.name, "Chip")

    local drawn = Engine.Texture(1, 1)
    drawn:SetPixel(0, 0, "#0000FF")
    local photo = Add("MainCanvas", Engine.RawImage)
    photo.texture = Engine.Texture.Decode(drawn:EncodeToPNG())

    expect(Engine.Screen.Raycast({360, 640}), chip)
    expect(Engine.Screen.Raycast({360, 660}), photo)
    expect(Engine.Screen.ToLocalPoint(chip.transform, {370, 640}).x, 10)
    expect(Engine.Camera.main:ViewportToWorldPoint({0, 0, 0}).x, -360)

    local part = Engine.Screen.Capture(360, 649, 1, 2)
    expect_near(part:GetPixel(0, 0).r, 1, 0.02)
    expect_near(part:GetPixel(0, 1).b, 1, 0.02)
    expect_error("not all on the screen", Engine.Screen.Capture, 719, 0, 2, 2)
    expect_error("a side is from 1", Engine.Texture, 100000, 100000)
  )");
  EXPECT_THAT(Screenshot("scripted")->GetPixel(360, 640), LooksLike(kRed));
}

TEST_F(ScreenFromScripts, SenselessNumbersStillDraw) {
  Run(R"(
    local canvas = Engine.GameObject.Find("MainCanvas")
    local object = Engine.GameObject("Odd", canvas.transform)
    local image = object:AddComponent(Engine.Image)
    local group = object:AddComponent(Engine.CanvasGroup)
    object:AddComponent(Engine.RectMask)
    image.sprite, image.material = Engine.Sprite(Engine.Texture(2, 2)), Engine.Material()
    function Spoil(n)
      Engine.Camera.main.depth, Engine.Camera.main.rect = n, {0, 0, n, n}
      canvas:GetComponent(Engine.CanvasScaler).referenceResolution = {n, n}
      group.alpha, image.material.mainTextureScale = n, {n, n}
    end
  )");
  // Spliced in as Lua text, where 1/0 is infinity and 0/0 is NaN. 1e-40 is below the smallest
  // normal float, and 3e38 is close to the largest.
  for (const std::string number : {"0", "-1", "1e-40", "3e38", "1/0", "0/0"}) {
    Run("Spoil(" + number + ")");
    Step();
    Run("Engine.Screen.Capture() Engine.Screen.Raycast({" + number + ", 0})");
  }
}

}  // namespace
}  // namespace rivelane
