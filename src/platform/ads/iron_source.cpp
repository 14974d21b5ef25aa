/*
 * Answers the scripts' requests for IronSource videos without contacting an ad service: a play
 * reports FAILED_Video_NULL, and the two queries return false.
 */
#include "platform/ads/iron_source.h"

#include <utility>

#include "foundation/debug.h"
#include "host/lua.h"

namespace rivelane {
namespace {

constexpr std::string_view kClassName = "IronSourceController";

}  // namespace

void CIronSource::IronSourceController::Initialize() {
  const Value user_id = Lua::Call("UserData.GetUserIDString");
  // The type is checked before the raw string is read, as Lua may return something else. Without a
  // user ID bisInit stays false, and the next Play tries again.
  bisInit = user_id.Is<std::string>() && !user_id.Raw<std::string>().empty();
  if (!bisInit) return;
  Debug::LogMsg(kClassName, "Clear - from::{0}", "Initialize");
  Debug::LogMsg(kClassName, "Initialize");
}

void CIronSource::IronSourceController::Play(const OnResult& onResult) {
  if (!bisInit) Initialize();
  // exchange returns the old value, so this is logged on the first play only.
  if (!std::exchange(bisEvent, true)) Debug::LogMsg(kClassName, "InitEvent");
  Debug::LogMsg(kClassName, "OnPlay");

  constexpr IronSourceResult kResult = IronSourceResult::FAILED_Video_NULL;
  // Runs before Play returns, so the caller must be ready for its result by then.
  if (onResult) onResult(kResult, reflect::NameOf(kResult));
}

bool CIronSource::IronSourceController::IsRequestFailed() const {
  Debug::LogMsg(kClassName, "IsRequestFailed");
  return false;
}

bool CIronSource::IronSourceController::IsAvil() const {
  Debug::LogMsg(kClassName, "IsAvil");
  return false;
}

void CIronSource::IronSourceController::OnPause(bool paused) {
  Debug::LogMsg(kClassName, "{0}", paused);
}

}  // namespace rivelane
