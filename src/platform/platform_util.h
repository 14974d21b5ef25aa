// The host's own access to the platform: quitting, the soft restart and two rectangle tests.
// Scripts do not see it. Main thread only.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "platform/build_flags.h"

namespace rivelane {

class Transform;

class PlatformUtil : public BuildFlags {
 public:
  // Drops the connection, the subscriptions, the host's routines, the scripts and the bundles now.
  // At the end of the frame the scene is loaded again, and the scripts boot anew. A script may call
  // it from a routine, which then runs on as far as its next yield, but the host calls none of the
  // old scripts again: what comes for the scripts meanwhile waits for the new ones.
  static void RestartApp();
  static void AppQuit();

  static bool PtInRectTransform(const Transform& rt, Vector2 pos);
  // Whether at least `iCount` of the target's corners lie in the view. Throws unless it is
  // positive.
  static bool IsRectTransformInRectTransform(const Transform& rtTarget, const Transform& rtView,
                                             int iCount);

  // Asks the system, where Platform asks the activity, and fills a pair of its own some time later.
  static void RequestAdvertisingIdentifier();

  static inline std::string AdvertisingID;  // Never log it.
  static inline bool IsAdvertisingEnable = false;
};

}  // namespace rivelane
