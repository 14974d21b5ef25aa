// The web build's bridge to its page. The scripts are the same in every build, so they find it here
// too, where there is no page and it does nothing.
#pragma once

#include <optional>
#include <string>

namespace rivelane {

class WebGLUtils {
 public:
  using Text = std::optional<std::string>;

  static void OpenURL(const Text& /*url*/) {}
  static std::string GetURL() { return {}; }
  static void SetUserID(const Text& /*idStr*/) {}
  static void SetFBID(const Text& /*fbID*/) {}
  static void SendMessage(const Text& /*message*/) {}
  static void InitAdjust(const Text& /*env*/) {}
  static void TrackAdjustEvent(const Text& /*token*/) {}
  static void TrackAdjustRevenue(const Text& /*token*/, double /*price*/) {}
  static void TrackFBEvent(const Text& /*eventName*/, double /*valueToSum*/) {}
  static void clipboard_write(const Text& /*a*/) {}
};

}  // namespace rivelane
