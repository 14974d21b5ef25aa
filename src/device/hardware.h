// What the phone says about itself, and its vibration motor.
#pragma once

#include <string>

#include "device/answer.h"
#include "device/system_language.h"

namespace rivelane {

enum class NetworkKind { None, MobileData, LocalNetwork };

enum class SystemKind { Android, IPhone, MacOS, Windows, Web, Other };

struct AdvertisingIdentity {
  std::string id;
  bool tracking_enabled = false;
  std::string error;
};

class Hardware {
 public:
  static constexpr float kUnknownBatteryLevel = -1;

  virtual ~Hardware() = default;

  // Any thread, since crash records carry these two. The rest is for the main thread.
  virtual std::string Model() const = 0;
  virtual std::string OperatingSystem() const = 0;

  virtual SystemKind System() const = 0;
  virtual SystemLanguage Language() const = 0;
  // From 0 to 1, or kUnknownBatteryLevel.
  virtual float BatteryLevel() const = 0;
  virtual NetworkKind Network() const = 0;

  // Gives false, and never answers, if the system has no such thing.
  virtual bool RequestAdvertisingIdentity(Answer<AdvertisingIdentity> answer) = 0;

  // Once, briefly.
  virtual void Vibrate() = 0;
};

}  // namespace rivelane
