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
      .Function("Decoding", Bridge::Base64::Decoding);

  registry.Class<Bridge::UTF8>("Bridge.UTF8")
      .Function("GetBytes", Bridge::UTF8::GetBytes)
      .Function("GetString", Bridge::UTF8::GetString);

  registry.Class<GZip>("Bridge.GZip").Function("Decompress", GZip::Decompress);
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
      .Function("GetValue", LocalStorage::GetValue);
}

void DescribeTexts(Registry& registry) {
  using Bridge::AbbrevationUtility;
  registry.Class<AbbrevationUtility>("Bridge.AbbrevationUtility")
      .StaticField("KMBT", &AbbrevationUtility::KMBT(), reflect::NotNil())
      .Function("ToKMB", AbbrevationUtility::ToKMB)
      .Function("ToKMB_ChineseSimplified", AbbrevationUtility::ToKMB_ChineseSimplified)
      .Function("ToKMB_ChineseTraditional", AbbrevationUtility::ToKMB_ChineseTraditional);

  registry.Class<Bridge::LuaString>("Bridge.LuaString")
      .Function("Format",
                [](std::string_view pattern, reflect::Rest values) {
                  return Bridge::LuaString::Format(pattern, values);
                })
      .Function("Split", Bridge::LuaString::Split);

  registry.Class<Bridge::TimeUtils, TimeUtils>("Bridge.TimeUtils");
  registry.Class<Bridge::Helpers>("Bridge.Helpers")
      .Function("GetHostID", Bridge::Helpers::GetHostID);
}

template <class Given, Shared<TweenBase> (TweenBase::*kSet)(Given)>
Shared<TweenBase> Option(TweenBase& me, Given given) {
  return (me.*kSet)(std::move(given));
}

void DescribeTweenOps(Registry& registry) {
  auto options = registry.Class<Bridge::TweenOps>("Bridge.TweenOps");
  options.Function("SetEase", Option<Ease, &TweenBase::SetEase>)
      .Function("SetEase", Option<TweenBase::EaseFunction, &TweenBase::SetEase>)
      .Function("SetEase", Option<AnimationCurve, &TweenBase::SetEase>)
      .Function("SetDelay", Option<float, &TweenBase::SetDelay>)
      .Function("OnWaypointChange", Option<std::function<void(int)>, &TweenBase::OnWaypoint>)
      .Function("From", [](ValueTween& me, std::optional<bool> is_relative) {
        return me.From(is_relative.value_or(false));
      });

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
    options.Function(named.first,
                     [event = named.second](TweenBase& me, std::function<void()> action) {
                       return me.On(event, std::move(action));
                     });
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
  registry.Extend<GameObject>().Method("AddOrGet", LuaHelper::AddOrGet<GameObject>);
  registry.Extend<Component>().Method("AddOrGet", LuaHelper::AddOrGet<Component>);
}

}  // namespace rivelane
