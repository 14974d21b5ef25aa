// Facebook Login, the player's profile there, and the user id that the device remembers. Main
// thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "device/sign_in.h"
#include "engine/routines/routine.h"

namespace rivelane {

class FBManager {
 public:
  // Starts the service, unless that is under way. The scripts hear of it as
  // Message_Pub("FB_Initialized").
  static void Init();

  // Logs in and fetches the profile; ask IsLoggedIn afterwards. It gives up in silence if the
  // service takes more than five seconds to start, and it does not Save.
  static Routine LogIn();
  // SavedID keeps its value.
  static void LogOut();

  static void Save();
  // Also starts the service if there is a saved id.
  static void Load();
  static void ClearConnected();

  // True if the result is unusable.
  static bool CheckError(const std::optional<GraphResult>& result);

  static bool IsLoggedIn();
  static bool IsConnected() { return !SavedID.empty(); }

  // Each is empty until it is known.
  static std::string ID();
  static std::string Nickname() { return myData.first_name; }
  static std::string URL() { return myData.picture_url; }

  static inline bool IsRecvedMyData = false;
  static inline std::string SavedID;
  static inline const std::vector<std::string> InstalledFriends;

 private:
  struct MyData {
    std::string first_name;
    std::string picture_url;
  };

  static void TakeProfile(const std::optional<GraphResult>& result);

  static inline MyData myData;
  static inline bool isLogining = false;
};

}  // namespace rivelane
