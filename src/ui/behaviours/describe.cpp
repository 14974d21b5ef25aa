/*
 * Registers this folder's components under the names by which scripts and templates reach them.
 * One helper takes those that are mostly driven by scripts, one the sound components, and one
 * those that templates set up. An entry ties a quoted name to a C++ member, and Names lists the
 * arguments in the order of the C++ parameters. Renaming a member therefore leaves the quoted name
 * as it was, and changing a quoted name breaks whoever uses it.
 */
#include "ui/describe.h"

#include "reflect/registry.h"
#include "ui/behaviours/appearance.h"
#include "ui/behaviours/auto_disable.h"
#include "ui/behaviours/button_touch_handler.h"
#include "ui/behaviours/just_shot.h"
#include "ui/behaviours/lua_behaviour.h"
#include "ui/behaviours/markers.h"
#include "ui/behaviours/sizing.h"
#include "ui/behaviours/sound_triggers.h"
#include "ui/behaviours/toggle_component.h"
#include "ui/behaviours/tween_animation_helper.h"
#include "ui/describe_hook.h"
#include "ui/describe_pointer_step.h"

namespace rivelane {
namespace {

using reflect::Registry;

void DescribeScriptedBehaviours(Registry& registry) {
  // The quoted name has a prefix that the C++ class lacks. A hook that was not set is skipped, so
  // a script gives only those it needs.
  registry.Class<LuaBehaviour, Behaviour>("Bridge.LuaBehaviour")
      .Property("Data", &LuaBehaviour::Data)
      .WriteOnly("OnEnableFunc", Setter(&LuaBehaviour::onEnable))
      .WriteOnly("OnDisableFunc", Setter(&LuaBehaviour::onDisable))
      .WriteOnly("OnDestroyFunc", Setter(&LuaBehaviour::onDestroy))
      .WriteOnly("OnStartFunc", Setter(&LuaBehaviour::onStart))
      .WriteOnly("OnUpdateFunc", Setter(&LuaBehaviour::onUpdate));

  // Area is described on the class and again on an instance, so a script may call it either way.
  // Both reach the same static routine and share its flag: a call through one ends at once while a
  // capture begun through the other is under way.
  registry.Class<JustShot, Behaviour>("JustShot")
      .StaticField("walk", &JustShot::walk)
      .Function("Area", JustShot::Area)
      .Names("x, y, width, height, imgFile, targetWidth, targetHeight")
      .Method("Area",
              [](JustShot& /*self*/, int x, int y, int width, int height,
                 const std::string& imgFile, int targetWidth, int targetHeight) {
                return JustShot::Area(x, y, width, height, imgFile, targetWidth, targetHeight);
              })
      .Names("x, y, width, height, imgFile, targetWidth, targetHeight");

  // Case matters here: OnPointerDown is the step, and it calls the callback onPointerDown, so a
  // callback that called the step again would go round without end. A script that plays a click
  // itself must call OnPointerDown before OnPointerClick, since only a press marks a tap.
  registry.Class<ButtonTouchHandler, Behaviour>("ButtonTouchHandler")
      .Property("onPointerDown", &ButtonTouchHandler::onPointerDown)
      .Property("onPointerUp", &ButtonTouchHandler::onPointerUp)
      .Method("OnPointerDown", WithOptionalEvent(&ButtonTouchHandler::OnPointerDown))
      .Names("event")
      .Method("OnPointerUp", WithOptionalEvent(&ButtonTouchHandler::OnPointerUp))
      .Names("event")
      .Method("OnDrag", WithOptionalEvent(&ButtonTouchHandler::OnDrag))
      .Names("event")
      .Method("OnPointerClick", WithOptionalEvent(&ButtonTouchHandler::OnPointerClick))
      .Names("event");

  // Setting Color paints nothing; the images change only through SetColor.
  registry.Class<ChangeColorAllChildren, Behaviour>("ChangeColorAllChildren")
      .Field("Color", &ChangeColorAllChildren::Color)
      .Method("SetColor", &ChangeColorAllChildren::SetColor)
      .Names("color");

  // OnEnable called from a script restarts the animations unless IsMaunalPlay is set, while Play
  // restarts them in either case.
  registry.Class<TweenAnimationHelper, Behaviour>("TweenAnimationHelper")
      .Field("IsMaunalPlay", &TweenAnimationHelper::IsMaunalPlay)
      .Method("OnEnable", &TweenAnimationHelper::OnEnable)
      .Method("Play", &TweenAnimationHelper::Play)
      .Method("Stop", &TweenAnimationHelper::Stop)
      .Method("GetDelay", &TweenAnimationHelper::GetDelay)
      .Method("GetDuration", &TweenAnimationHelper::GetDuration);

  registry.Class<CurveHolder, Behaviour>("CurveHolder").Field("Curve", &CurveHolder::Curve);
  registry.Class<UIObject, Behaviour>("UIObject");
}

void DescribeSoundTriggers(Registry& registry) {
  registry.Class<SoundPlay, Behaviour>("SoundPlay")
      .TemplateMethod("Play", &SoundPlay::Play)
      .Names("type")
      .TemplateMethod("PlayLoop", &SoundPlay::PlayLoop)
      .Names("type")
      .TemplateMethod("StopLoop", &SoundPlay::StopLoop)
      .Names("type");

  // With type left at Unknown the delay runs out in silence.
  registry.Class<SoundPlayer, Behaviour>("SoundPlayer")
      .TemplateField("type", &SoundPlayer::type)
      .TemplateField("delay", &SoundPlayer::delay);

  // A plain record, not a component. Its delay comes from SoundCue, which has no entry here, so
  // the classes that inherit the field each list it themselves.
  registry.Class<RealSoundInfo>("RealSoundInfo")
      .Record()
      .TemplateField("audioClipName", &RealSoundInfo::audioClipName)
      .TemplateField("layer", &RealSoundInfo::layer)
      .TemplateField("path", &RealSoundInfo::path)
      .TemplateField("delay", &RealSoundInfo::delay);

  // A clip takes precedence: while one is set, info is not played. The delay beside it counts for
  // the clip alone, as each entry of info brings its own.
  registry.Class<RealSoundPlayer, Behaviour>("RealSoundPlayer")
      .TemplateField("clip", &RealSoundPlayer::clip)
      .TemplateField("delay", &RealSoundPlayer::delay)
      .TemplateField("info", &RealSoundPlayer::info)
      .TemplateField("autoDeactivate", &RealSoundPlayer::autoDeactivate)
      .TemplateField("autoDeactivateDelay", &RealSoundPlayer::autoDeactivateDelay)
      .TemplateField("deactivateTarget", &RealSoundPlayer::deactivateTarget);
}

void DescribeTemplateBehaviours(Registry& registry) {
  registry.Class<LayoutRebuilder, Behaviour>("LayoutRebuilder");

  using enum ImageScaler::Type;
  registry.Enum<ImageScaler::Type>(
      "ImageScaler.Type",
      {{"Free", Free}, {"BaseOnWidth", BaseOnWidth}, {"BaseOnHeight", BaseOnHeight}});
  registry.Class<ImageScaler, Behaviour>("ImageScaler").TemplateField("type", &ImageScaler::type);

  // The material is checked for textureName once, at creation, but offset and tiling are read anew
  // each frame.
  registry.Class<UVSetter, Behaviour>("UVSetter")
      .TemplateField("textureName", &UVSetter::textureName)
      .TemplateField("offset", &UVSetter::offset)
      .TemplateField("tiling", &UVSetter::tiling);

  // Applied once, at creation, so a later change of the field moves no renderer.
  registry.Class<MeshRendererSortingLayer, Behaviour>("MeshRendererSortingLayer")
      .TemplateField("sortingLayer", &MeshRendererSortingLayer::sortingLayer);

  registry.Class<Rotate, Behaviour>("Rotate");

  registry.Class<ToggleComponent, Behaviour>("ToggleComponent")
      .TemplateField("_goTarget", &ToggleComponent::_goTarget)
      .TemplateField("_goTargets", &ToggleComponent::_goTargets);

  // SetTime replaces disableTime as well, so the new time also holds when the object is next
  // enabled; Reset only starts the present time again.
  registry.Class<AutoDisable, Behaviour>("AutoDisable")
      .TemplateField("disableTime", &AutoDisable::disableTime)
      .TemplateField("prefabDisableEffect", &AutoDisable::prefabDisableEffect)
      .TemplateField("goCloser", &AutoDisable::goCloser)
      .TemplateMethod("Reset", &AutoDisable::Reset)
      .TemplateMethod("SetTime", &AutoDisable::SetTime)
      .Names("seconds")
      .TemplateMethod("Close", &AutoDisable::Close)
      .TemplateMethod("OnFinish_Close", &AutoDisable::OnFinish_Close);

  registry.Class<GameCanvas, Behaviour>("GameCanvas");
}

}  // namespace

// Behaviour is the base of nearly all these classes and has to be described before this runs.
void DescribeBehaviours(Registry& registry) {
  DescribeScriptedBehaviours(registry);
  DescribeSoundTriggers(registry);
  DescribeTemplateBehaviours(registry);
}

}  // namespace rivelane
