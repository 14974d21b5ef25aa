// The runtime of the simulated phone. Its classes are plain C++ classes with descriptions, so a
// call by name is matched and converted as a script's call is.
#pragma once

#include "device/runtime.h"

namespace rivelane {

class SimulatedRuntime final : public Runtime {
 public:
  SimulatedRuntime();

  Shared<PlatformClass> FindClass(const std::string& name) override;
};

// A handle on `object`, whose class has been described.
Shared<PlatformObject> SimulatedHandle(Value object);

}  // namespace rivelane
