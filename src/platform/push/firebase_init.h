// A component of the host object. It starts the cloud services, and hands each link that opens the
// application to the scripts, as the text of their global "RecvedDeepLink". A link that comes while
// it is disabled or gone waits for the next one.
#pragma once

#include <deque>
#include <string>

#include "engine/scene/behaviour.h"

namespace rivelane {

class FirebaseInit final : public Behaviour {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  Routine Deliver();

  static inline Ref<FirebaseInit> listening_;
  // The links that have come and are not yet the scripts', in the order in which they came. They
  // belong to the run, not to the host object.
  static inline std::deque<std::string> waiting_;
};

}  // namespace rivelane
