/*
 * Enters the foundation's classes into the reflection registry under the names that scripts use.
 * DescribeFoundation is the way in: it runs the asset and scene descriptions declared in the
 * header, then the three local ones for chained routines, sound and time. They all write to the
 * one registry passed in.
 */
#include "foundation/describe.h"

#include "foundation/routines/coroutine_ex.h"
#include "foundation/sound.h"
#include "foundation/time_utils.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

void DescribeChainedRoutines(reflect::Registry& registry) {
  registry.Class<CoroutineEx, Enumerator>("CoroutineEx")
      .Property("Current", &CoroutineEx::Current)
      .Method("MoveNext", &CoroutineEx::MoveNext)
      .Method("Reset", &CoroutineEx::Reset)
      .Method("Stop", &CoroutineEx::Stop);

  // The behaviour that WaitAll takes first becomes the object of the method, so only the list is
  // left to name.
  registry.Extend<Behaviour>().Method("WaitAll", CoroutineExHelper::WaitAll).Names("list");
}

void DescribeSound(reflect::Registry& registry) {
  using Layer = Sound::AudioLayer;
  using Type = Sound::AudioType;
  registry.Class<Sound>("Sound").Constructor<>();
  registry.Enum<Layer>("AudioLayer", {{"Unknown", Layer::Unknown},
                                      {"Layer_Lobby", Layer::Layer_Lobby},
                                      {"Layer_Slot", Layer::Layer_Slot},
                                      {"MAX", Layer::MAX}});
// Each entry brings its own comma: RIVELANE_NAMED(Unknown) becomes {"Unknown", Type::Unknown},
// with a comma after it. That is why none stands between it and the list that follows.
#define RIVELANE_NAMED(name) {#name, Type::name},
  registry.Enum<Type>("AudioType", {RIVELANE_NAMED(Unknown) RIVELANE_AUDIO_TYPES(RIVELANE_NAMED)});
#undef RIVELANE_NAMED
}

void DescribeTimeUtils(reflect::Registry& registry) {
  // The conversions below are overloaded on a number or a text, and a bare function name would not
  // say which is meant. These two pick the overload by its parameter, and both are then entered
  // under the same name.
  constexpr auto kOfNumber = reflect::WithParameters<std::int64_t>;
  constexpr auto kOfText = reflect::WithParameters<std::string_view>;
  registry.Class<TimeUtils>("TimeUtils")
      .Function("UnixTimeStampToDateTime", kOfNumber(TimeUtils::UnixTimeStampToDateTime))
      .Names("unixTime")
      .Function("UnixTimeStampToDateTime", kOfText(TimeUtils::UnixTimeStampToDateTime))
      .Names("unixTime")
      .Function("UnixTimeStampToDateTimeToLocalTime",
                kOfNumber(TimeUtils::UnixTimeStampToDateTimeToLocalTime))
      .Names("unixTime")
      .Function("UnixTimeStampToDateTimeToLocalTime",
                kOfText(TimeUtils::UnixTimeStampToDateTimeToLocalTime))
      .Names("unixTime")
      .Function("TimeStampToLocalTime", TimeUtils::TimeStampToLocalTime)
      .Names("unixTime")
      .Function("TimeStampStringToLocalTime", TimeUtils::TimeStampStringToLocalTime)
      .Names("unixTime");
}

}  // namespace

void DescribeFoundation(reflect::Registry& registry) {
  DescribeAssets(registry);
  DescribeSceneHelpers(registry);
  DescribeChainedRoutines(registry);
  DescribeSound(registry);
  DescribeTimeUtils(registry);
}

}  // namespace rivelane
