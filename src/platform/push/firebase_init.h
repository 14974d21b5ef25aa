// A component of the host object. It starts the cloud services, and hands each link that opens the
// application to the scripts, as the text of their global "RecvedDeepLink". A link that comes while
// it is disabled or gone waits for the next one.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace rivelane {

class FirebaseInit final : public Behaviour {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  Routine Deliver(std::string link);

  static inline Ref<FirebaseInit> listening_;
};

}  // namespace rivelane
