/*
 * Enters the screen functions, cameras, canvases, groups, materials and graphics in the reflection
 * registry, under names that begin with "Engine.". DescribeCanvas is the way in and runs three
 * helpers in turn, which share nothing but the registry. Each chain adds to the class that it
 * opened, and a Names call belongs to the function or method just before it. Sorted and Graphic
 * are entered ahead of the classes derived from them.
 */
#include "engine/describe.h"

#include "engine/canvas/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scene_drawing.h"
#include "engine/canvas/screen_space.h"
#include "engine/core/application.h"
#include "engine/drawing/desktop.h"
#include "engine/drawing/screen.h"
#include "engine/scene/transform.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;
using reflect::WithParameters;

// Puts Screen's own functions and the free ones for drawing, hit testing and conversion side by
// side in one class. Capture is entered once for each overload of CaptureScreen: the lambda picks
// the one without parameters and WithParameters the one with four ints, as the bare name would be
// ambiguous.
void DescribeScreen(Registry& registry) {
  registry.Class<Screen>("Engine.Screen")
      .StaticProperty("width", Screen::Width)
      .StaticProperty("height", Screen::Height)
      .StaticProperty("safeArea", Screen::SafeArea)
      .Function("Capture", [] { return CaptureScreen(); })
      .Function("Capture", WithParameters<int, int, int, int>(CaptureScreen))
      .Names("x, y, width, height")
      .Function("Raycast", Raycast)
      .Names("screenPoint")
      .Function("ToWorldPoint", ScreenToWorld)
      .Names("screenPoint")
      .Function("FromWorldPoint", WorldToScreen)
      .Names("worldPoint")
      .Function("ToLocalPoint", ScreenPointToLocalPoint)
      .Names("transform, screenPoint")
      .Function("RectangleContainsPoint", RectangleContainsScreenPoint)
      .Names("transform, screenPoint");

  // DescribeEngineCore enters Application itself; this only adds one more function to that class.
  registry.Extend<Application>().Function("OpenURL", OpenAddress).Names("address");

  registry.Enum<CameraClearFlags>(
      "Engine.CameraClearFlags",
      {{"SolidColor", CameraClearFlags::SolidColor}, {"Nothing", CameraClearFlags::Nothing}});
  // The fields are bound to the members directly, whereas pixelRect and main come from functions
  // and are given no setter.
  registry.Class<Camera, Behaviour>("Engine.Camera")
      .Field("rect", &Camera::rect)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Property("pixelRect", &Camera::PixelRect)
      .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
      .Names("point")
      .StaticProperty("main", Camera::Main);
}

void DescribeCanvases(Registry& registry) {
  // Sorted has a protected constructor and serves as a base, so its two fields are entered once
  // here and not repeated for MeshRenderer and Canvas.
  registry.Class<Sorted, Behaviour>("Engine.Sorted")
      .Field("sortingLayerName", &Sorted::sortingLayerName)
      .Field("sortingOrder", &Sorted::sortingOrder);
  registry.Class<MeshRenderer, Sorted>("Engine.MeshRenderer");
  // Whether a canvas is a root follows from its place in the tree, so isRootCanvas can only be
  // read.
  registry.Class<Canvas, Sorted>("Engine.Canvas")
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Property("isRootCanvas", &Canvas::IsRoot);

  registry.Enum<CanvasScaleMode>("Engine.CanvasScaleMode",
                                 {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                                  {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
  registry.Enum<ScreenMatchMode>("Engine.ScreenMatchMode",
                                 {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                  {"Expand", ScreenMatchMode::Expand},
                                  {"Shrink", ScreenMatchMode::Shrink}});
  // Values go straight into the members, with no check at this point; ScaleFor is what promises a
  // scale that can be divided by.
  registry.Class<CanvasScaler, Behaviour>("Engine.CanvasScaler")
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);

  // An alpha of 1.5 is stored and read back as 1.5; it is limited to 1 only when the drawing order
  // is made.
  registry.Class<CanvasGroup, Behaviour>("Engine.CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  registry.Class<RectMask, Behaviour>("Engine.RectMask");
}

void DescribeGraphics(Registry& registry) {
  // The colour, offset and scale can each be set in two ways, as a field or by property name, and
  // both write the same member. Only the named way can throw KeyNotFoundError.
  registry.Class<Material, Asset>("Engine.Material")
      .Record()
      .Constructor<>()
      .Field("color", &Material::color)
      .Field("mainTexture", &Material::mainTexture)
      .Field("mainTextureOffset", &Material::mainTextureOffset)
      .Field("mainTextureScale", &Material::mainTextureScale)
      .Method("HasProperty", &Material::HasProperty)
      .Names("property")
      .Method("SetColor", &Material::SetColor)
      .Names("property, value")
      .Method("SetTextureOffset", &Material::SetTextureOffset)
      .Names("property, offset")
      .Method("SetTextureScale", &Material::SetTextureScale)
      .Names("property, scale");

  // state_tint is left out, since the control that owns the graphic sets it.
  registry.Class<Graphic, Behaviour>("Engine.Graphic")
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("material", &Graphic::material);

  registry.Enum<ImageType>("Engine.ImageType",
                           {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}});
  // The sprite goes through SetSprite, because a new one can change the size that the image asks
  // of the layout. The type and preserveAspect do not enter into GetLayoutSize, so they are plain
  // members.
  registry.Class<Image, Graphic>("Engine.Image")
      .Field("sprite", &Image::GetSprite, &Image::SetSprite)
      .Field("type", &Image::type)
      .Field("preserveAspect", &Image::preserveAspect)
      .Method("SetNativeSize", &Image::SetNativeSize);

  // The texture can be a plain member here: a raw image keeps the base's GetLayoutSize, which does
  // not depend on it.
  registry.Class<RawImage, Graphic>("Engine.RawImage")
      .Field("texture", &RawImage::texture)
      .Field("uvRect", &RawImage::uvRect);
}

}  // namespace

void DescribeCanvas(Registry& registry) {
  DescribeScreen(registry);
  DescribeCanvases(registry);
  DescribeGraphics(registry);
}

}  // namespace rivelane
