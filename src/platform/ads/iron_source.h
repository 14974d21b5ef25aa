// The scripts' second interface to rewarded videos. No service stands behind it in this build, so
// every request to play fails. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/component_singleton.h"

namespace rivelane {

class CIronSource {
 public:
  enum class IronSourceResult {
    Unknown = 1,
    SUCCESS,
    CLOSED,
    ERROR,
    INVALID_PLATFORM,
    FAILED_Video_NULL,
    FAILED_OnAdNotAvailable,
    FAILED_OnRequestFail,
  };
  using OnResult = std::function<void(IronSourceResult, const Value& detail)>;

  class IronSourceController final : public ComponentSingleton<IronSourceController> {
   public:
    // Succeeds once the scripts know the user's id.
    void Initialize();
    void Play(const OnResult& onResult);
    bool IsRequestFailed() const;
    bool IsAvil() const;

   private:
    void OnPause(bool paused) override;
    void OnDestroy() override { Terminate(); }

    bool bisEvent = false;
    bool bisInit = false;
  };

  static void Initialize() { IronSourceController::Instance()->Initialize(); }
  // Calls back before it returns.
  static void Play(const std::optional<std::string>& /*placementName*/, const OnResult& onResult) {
    IronSourceController::Instance()->Play(onResult);
  }
  static bool IsRequestFailed() { return IronSourceController::Instance()->IsRequestFailed(); }
  static bool IsAvil() { return IronSourceController::Instance()->IsAvil(); }
};

}  // namespace rivelane
