// The hardware of the simulated phone. What the settings leave out, it does not know.
#pragma once

#include "device/hardware.h"

namespace rivelane {

class SimulatedHardware final : public Hardware {
 public:
  std::string Model() const override;
  std::string OperatingSystem() const override;
  SystemKind System() const override;
  SystemLanguage Language() const override;
  float BatteryLevel() const override;
  NetworkKind Network() const override;
  bool RequestAdvertisingIdentity(Answer<AdvertisingIdentity> answer) override;
  void Vibrate() override;
};

}  // namespace rivelane
