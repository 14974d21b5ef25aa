// Operations on a player's profile: the photo, the icon of a playing style, the trophies and the
// league's emblem. A part that the template lacks is logged once, and then left alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/game_object.h"
#include "ui/profile/symbol_type.h"
#include "ui/profile/user_records.h"

namespace rivelane {

class Image;
class RawImage;

class Profile {
 public:
  // A profile's parts. It is a component of the profile, so that it goes when that does.
  struct Data final : Component {
    Ref<RawImage> Picture;
    Ref<Image> Dimm;
    Ref<Image> Preference;

    Ref<Transform> LeaguePos;
    Ref<Transform> RingPos;
    Ref<Transform> BraceletPos;
    Ref<Transform> CrownPos;
    Ref<Transform> CrownFramePos;

    Ref<GameObject> RingGo;
    Ref<GameObject> BraceletGo;
    Ref<GameObject> CrownGo;
    Ref<GameObject> CrownFrameGo;
    Ref<GameObject> TrophyImpactFxGo;
    Ref<GameObject> LeagueGo;
    Ref<GameObject> DownloadingGo;

    std::int32_t requestId = 0;  // Of the newest request for a photo.
    std::string url;
  };

  static Ref<GameObject> Create(Ref<Transform> parent);
  static Data& GetData(GameObject& profile);

  // The placeholder shows until the photo is there. One that cannot be had leaves the frame empty.
  static void Set(GameObject& profile, const std::string& url);
  static void Set(GameObject& profile, const std::string& url, std::int64_t crownId,
                  std::int64_t braceletId, std::int64_t ringId, int ringCount);
  static void Set(GameObject& profile, const Structs::UserInfo& userInfo,
                  const std::optional<Structs::UserPlaySummary>& userPlaySummary);
  // Asks for the photo only after one to four seconds.
  static void SetPhotoDelay(GameObject& profile, const std::string& url);

  // Each replaces the trophy of its kind. An id of 0 or less is none.
  static void SetSymbols(GameObject& profile, int crownId, int braceletId, int ringId,
                         int ringCount);
  static void SetRing(GameObject& profile, std::int64_t id, int count);
  static void SetBracelet(GameObject& profile, std::int64_t id);
  static void SetCrown(GameObject& profile, std::int64_t id);
  static void SetCrownFrame(GameObject& profile, std::int64_t id);

  // A profile has one effect, which stays where it was first shown. Null for a crown's frame.
  static Ref<GameObject> ShowEffect_Fx_Trophy_Impact(GameObject& profile, SymbolType type);
  // Ends the trophies' entrances.
  static void DisableSymbolAnis(GameObject& profile);

  static void SetLeague(GameObject& profile, int league);

  // From 1, the most careful style, to 7. The frequencies are in percent of the hands played.
  static int GetPreference(float foldFreq, float raiseFreq);
};

}  // namespace rivelane
