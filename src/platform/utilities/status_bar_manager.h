// The status bar, which only the iOS build can change, and one question about other applications.
#pragma once

namespace rivelane {

class StatusBarManager {
 public:
  // Here it only brings SafeScreenSize up to date.
  static void Show(bool isShow);
  static void BarStyle(int /*style*/) {}
  static void BarAnim(int /*anim*/) {}

  // False also if the phone will not tell.
  static bool CheckFacebookApp();
};

}  // namespace rivelane
