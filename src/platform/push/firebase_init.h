// A component of the host object. It starts the cloud services, and hands each link that opens the
// application to the scripts, as the text of their global "RecvedDeepLink".
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace rivelane {

class FirebaseInit final : public Behaviour {
 private:
  void OnStart() override;

  Routine Deliver(std::string link);
};

}  // namespace rivelane
