#include "host/describe.h"

#include "engine/motion/value_tween.h"
#include "foundation/compression/gzip.h"
#include "foundation/credentials/local_storage.h"
#include "foundation/scene/go_helper.h"
#include "foundation/time_utils.h"
#include "host/bridge/abbrevation_utility.h"
#include "host/bridge/encodings.h"
#include "host/bridge/helpers.h"
#include "host/bridge/lua_string.h"
#include "reflect/registry.h"

namespace rivelane {
namespace Bridge {

// Second names, for what the host has already.
struct TimeUtils : rivelane::TimeUtils {};
struct TweenOps {};

}  // namespace Bridge

namespace {

using reflect::Registry;

void DescribeEncodings(Registry& registry) {
  registry.Enum<TextEncoding>("System.Encoding", {{"UTF8", TextEncoding::UTF8},
                                                  {"UTF16", TextEncoding::UTF16},
                                                  {"UTF16BigEndian", TextEncoding::UTF16BigEndian},
                                                  {"UTF32", TextEncoding::UTF32},
                                                  {"UTF32BigEndian", TextEncoding::UTF32BigEndian},
                                                  {"ASCII", TextEncoding::ASCII}});

  registry.Class<Bridge::Base64>("Bridge.Base64")
      .Function("Encoding", Bridge::Base64::Encoding)
      .Names("EncodingText, encoding")
      .Function("Decoding", Bridge::Base64::Decoding)
      .Names("DecodingText, encoding");

  registry.Class<Bridge::UTF8>("Bridge.UTF8")
      .Function("GetBytes", Bridge::UTF8::GetBytes)
      .Names("text")
      .Function("GetString", Bridge::UTF8::GetString)
      .Names("bytes");

  registry.Class<GZip>("Bridge.GZip").Function("Decompress", GZip::Decompress).Names("input");
}

std::vector<std::string> ListOf(const LocalStorage::PerCopy& texts) {
  return {texts.begin(), texts.end()};
}

void DescribeStorage(Registry& registry) {
  registry.Class<LocalStorage>("Bridge.LocalStorage")
      .Constant("MAX_TYPE", LocalStorage::MAX_TYPE)
      .Constant("EMPTY_VALUE", LocalStorage::EMPTY_VALUE)
      .Constant("FILE_PATH", ListOf(LocalStorage::FILE_PATH))
      .Constant("TRASH_FILE", ListOf(LocalStorage::TRASH_FILE))
      .StaticProperty("ENC_KEY", LocalStorage::ENC_KEY)
      .Function("SetValue", LocalStorage::SetValue)
      .Names("field, value")
      .Function("GetValue", LocalStorage::GetValue)
      .Names("field");
}

void DescribeTexts(Registry& registry) {
  using Bridge::AbbrevationUtility;
  registry.Class<AbbrevationUtility>("Bridge.AbbrevationUtility")
      .StaticField("KMBT", &AbbrevationUtility::KMBT(), reflect::NotNil())
      .Function("ToKMB", AbbrevationUtility::ToKMB)
      .Names("num")
      .Function("ToKMB_ChineseSimplified", AbbrevationUtility::ToKMB_ChineseSimplified)
      .Names("num")
      .Function("ToKMB_ChineseTraditional", AbbrevationUtility::ToKMB_ChineseTraditional)
      .Names("num");

  registry.Class<Bridge::LuaString>("Bridge.LuaString")
      .Function("Format",
                [](std::string_view pattern, reflect::Rest values) {
                  return Bridge::LuaString::Format(pattern, values);
                })
      .Names("str")
      .Function("Split", Bridge::LuaString::Split)
      .Names("str, separator");

  registry.Class<Bridge::TimeUtils, TimeUtils>("Bridge.TimeUtils");
  registry.Class<Bridge::Helpers>("Bridge.Helpers")
      .Function("GetHostID", Bridge::Helpers::GetHostID)
      .Names("roomIdStr");
}

template <class Given, Shared<TweenBase> (TweenBase::*kSet)(Given)>
Shared<TweenBase> Option(TweenBase& me, Given given) {
  return (me.*kSet)(std::move(given));
}

void DescribeTweenOps(Registry& registry) {
  auto options = registry.Class<Bridge::TweenOps>("Bridge.TweenOps");
  options.Function("SetEase", Option<Ease, &TweenBase::SetEase>)
      .Names("me, ease")
      .Function("SetEase", Option<TweenBase::EaseFunction, &TweenBase::SetEase>)
      .Names("me, customEase(progress)")
      .Function("SetEase", Option<AnimationCurve, &TweenBase::SetEase>)
      .Names("me, animCurve")
      .Function("SetDelay", Option<float, &TweenBase::SetDelay>)
      .Names("me, delay")
      .Function("OnWaypointChange", Option<std::function<void(int)>, &TweenBase::OnWaypoint>)
      .Names("me, action(index)")
      .Function("From",
                [](ValueTween& me, std::optional<bool> is_relative) {
                  return me.From(is_relative.value_or(false));
                })
      .Names("me, isRelative");

  constexpr std::pair<std::string_view, TweenEvent> kEvents[] = {
      {"OnComplete", TweenEvent::Complete},
      {"OnKill", TweenEvent::Kill},
      {"OnPause", TweenEvent::Pause},
      {"OnPlay", TweenEvent::Play},
      {"OnRewind", TweenEvent::Rewind},
      {"OnStart", TweenEvent::Start},
      {"OnStepComplete", TweenEvent::StepComplete},
      {"OnUpdate", TweenEvent::Update},
  };
  for (const auto& named : kEvents) {
    options
        .Function(named.first,
                  [event = named.second](TweenBase& me, std::function<void()> action) {
                    return me.On(event, std::move(action));
                  })
        .Names("me, action");
  }
}

// A member of every object and of every component.
struct LuaHelper {
  template <class Me>
  static Ref<Component> AddOrGet(Me& me, std::string_view path, const reflect::Type& type) {
    const Ref<Transform> child = GOHelper::Find(me, path);
    return child ? GOHelper::AddOrGet(child, type) : nullptr;
  }
};

}  // namespace

void DescribeUtilities(Registry& registry) {
  DescribeEncodings(registry);
  DescribeStorage(registry);
  DescribeTexts(registry);
  DescribeTweenOps(registry);
  registry.Extend<GameObject>()
      .Method("AddOrGet", LuaHelper::AddOrGet<GameObject>)
      .Names("path, type");
  registry.Extend<Component>()
      .Method("AddOrGet", LuaHelper::AddOrGet<Component>)
      .Names("path, type");
}

}  // namespace rivelane
