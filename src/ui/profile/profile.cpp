/*
 * Fills a profile made from a template. The operations on an existing profile start from GetData,
 * which finds the parts once and keeps them in a component together with the objects built later.
 * From there a photo goes to the helpers of profile_photo, a trophy through ReplaceTrophy to a
 * builder of Symbols, and a league to LeagueEmblem. The trophies held in that component come from
 * the object pool and go back there when they are replaced.
 */
#include "ui/profile/profile.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/numbers.h"
#include "engine/canvas/image.h"
#include "foundation/assets/assets.h"
#include "foundation/debug.h"
#include "foundation/scene/go_helper.h"
#include "foundation/scene/object_pool.h"
#include "foundation/scene/rect_transform_helper.h"
#include "ui/profile/league_emblem.h"
#include "ui/profile/profile_photo.h"
#include "ui/profile/symbols.h"
#include "ui/table/tween.h"

namespace rivelane {
namespace {

// The highest score of each style's icon but the last.
constexpr int kStyleLimits[] = {60, 69, 79, 89, 99, 109};
// A point of raising adds 1.5 to the score, while a point of folding takes 0.8 away.
constexpr float kPlayWeight = 0.8F;
constexpr float kRaiseWeight = 1.5F;

void SetPreference(const Profile::Data& data, const Structs::UserPlaySummary& play) {
  if (!data.Preference) return;
  // Gives the sum of the counts as a percentage of the hands: 12 + 8 + 4 + 1 folds in 50 hands are
  // 50. Without any hands it gives 0 instead of dividing by zero, so a new player scores 80 and
  // gets icon 4.
  const auto percent = [&](auto... counts) {
    const auto total = static_cast<float>((static_cast<double>(counts) + ...));
    return play.total_hands > 0 ? total / static_cast<float>(play.total_hands) * 100 : 0;
  };
  const int icon = Profile::GetPreference(
      percent(play.fold_on_preflop, play.fold_on_flop, play.fold_on_turn, play.fold_on_river),
      percent(play.total_raise));
  data.Preference->SetSprite(Assets::LoadSprite(fmt::format("Sprites/Common/Pref/pref_{}", icon)));
  GOHelper::SetActive(data.Preference, true);
}

// `build` is one of those of Symbols.
void ReplaceTrophy(Ref<GameObject>& trophy, Ref<Transform> place, auto build, std::int64_t id,
                   auto... more) {
  // The reference is cleared and the old trophy pushed before the build. If the build throws, the
  // profile then holds nothing, rather than an object that the pool may already have handed to
  // someone else.
  ObjectPool::Push(std::exchange(trophy, nullptr));
  if (id > 0 && place) trophy = build(place, id, more...);
}

// A crown's frame has no place here, which is why its effect comes out null.
Ref<Transform> PlaceOfEffect(const Profile::Data& data, SymbolType type) {
  switch (type) {
    case SymbolType::Rings: return data.RingPos;
    case SymbolType::Bracelets: return data.BraceletPos;
    case SymbolType::Crowns: return data.CrownPos;
    default: return nullptr;
  }
}

}  // namespace

Ref<GameObject> Profile::Create(Ref<Transform> parent) {
  return Assets::Instantiate("Prefabs/Common/NewProfile", parent);
}

Profile::Data& Profile::GetData(GameObject& profile) {
  // Later calls get the same component, so the trophies and the photo request recorded in it carry
  // over from one operation to the next.
  if (auto* known = profile.PeekComponent<Data>()) return *known;
  Data& data = *profile.AddComponent<Data>();
  data.Picture = GOHelper::Get<RawImage>(profile, "Pic/Image_User");
  data.Dimm = GOHelper::Get<Image>(profile, "Pic/Dimm");
  data.Preference = GOHelper::Get<Image>(profile, "Preference");
  data.LeaguePos = GOHelper::Get<Transform>(profile, "LeaguePos");
  data.RingPos = GOHelper::Get<Transform>(profile, "Symbols/Rings_Pos");
  data.BraceletPos = GOHelper::Get<Transform>(profile, "Symbols/Bracelets_Pos");
  data.CrownPos = GOHelper::Get<Transform>(profile, "Symbols/Crowns_Pos");
  data.CrownFramePos = GOHelper::Get<Transform>(profile, "FramePos");
  // The icon stays hidden until a play summary has chosen its sprite.
  GOHelper::SetActive(data.Preference, false);
  return data;
}

void Profile::Set(GameObject& profile, const std::string& url) { SetPhoto(GetData(profile), url); }

void Profile::Set(GameObject& profile, const std::string& url, std::int64_t crownId,
                  std::int64_t braceletId, std::int64_t ringId, int ringCount) {
  Set(profile, url);
  SetSymbols(profile, static_cast<int>(crownId), static_cast<int>(braceletId),
             static_cast<int>(ringId), ringCount);
}

void Profile::Set(GameObject& profile, const Structs::UserInfo& userInfo,
                  const std::optional<Structs::UserPlaySummary>& userPlaySummary) {
  const Data& data = GetData(profile);
  // The top, right and left symbols are the crown, the bracelet and the ring, in the order that
  // this overload takes them.
  Set(profile, userInfo.photo_url, userInfo.profile_top_symbol, userInfo.profile_right_symbol,
      userInfo.profile_left_symbol, userInfo.profile_left_symbol_count);
  if (userPlaySummary) {
    SetPreference(data, *userPlaySummary);
  } else {
    // Otherwise a profile that is used again would keep the icon of the user before.
    GOHelper::SetActive(data.Preference, false);
  }
}

void Profile::SetPhotoDelay(GameObject& profile, const std::string& url) {
  SetPhotoAfterAWhile(GetData(profile), url);
}

void Profile::SetSymbols(GameObject& profile, int crownId, int braceletId, int ringId,
                         int ringCount) {
  // Each calls the scripts, which may destroy the profile.
  const Ref<GameObject> living = profile;
  SetCrown(*living, crownId);
  SetBracelet(*living, braceletId);
  SetRing(*living, ringId, ringCount);
}

void Profile::SetRing(GameObject& profile, std::int64_t id, int count) {
  Data& data = GetData(profile);
  ReplaceTrophy(data.RingGo, data.RingPos, Symbols::GetRing, id, count);
}

void Profile::SetBracelet(GameObject& profile, std::int64_t id) {
  Data& data = GetData(profile);
  ReplaceTrophy(data.BraceletGo, data.BraceletPos, Symbols::GetBracelet, id);
}

void Profile::SetCrown(GameObject& profile, std::int64_t id) {
  Data& data = GetData(profile);
  ReplaceTrophy(data.CrownGo, data.CrownPos, Symbols::GetCrown, id);
}

void Profile::SetCrownFrame(GameObject& profile, std::int64_t id) {
  Data& data = GetData(profile);
  ReplaceTrophy(data.CrownFrameGo, data.CrownFramePos, Symbols::GetCrownFrame, id);
  // There is no frame if the id is 0 or less, if the template lacks the place, or if the build
  // failed.
  if (data.CrownFrameGo) RectTransformHelper::SetFull(data.CrownFrameGo->GetTransform());
}

Ref<GameObject> Profile::ShowEffect_Fx_Trophy_Impact(GameObject& profile, SymbolType type) {
  Data& data = GetData(profile);
  const Ref<Transform> place = PlaceOfEffect(data, type);
  if (!place) return nullptr;
  // A failure to load is logged here and the caller gets null. Nothing has been stored by then, so
  // the next call tries again.
  try {
    if (!data.TrophyImpactFxGo) {
      data.TrophyImpactFxGo = Assets::Instantiate("Prefabs/Ingame/Fx_Trophy_Impact", place);
    }
  } catch (const std::exception& error) {
    Debug::LogError(error);
  }
  if (data.TrophyImpactFxGo) data.TrophyImpactFxGo->SetActive(true);
  return data.TrophyImpactFxGo;
}

void Profile::DisableSymbolAnis(GameObject& profile) {
  const Data& data = GetData(profile);
  for (const Ref<GameObject>& trophy : {data.CrownGo, data.BraceletGo, data.RingGo}) {
    // A trophy without a Tween is passed over. The crown's frame is not among those looked at.
    if (Tween* entrance = trophy ? trophy->PeekComponent<Tween>() : nullptr) entrance->SeekEnd();
  }
}

void Profile::SetLeague(GameObject& profile, int league) {
  Data& data = GetData(profile);
  // The emblem is made at the first call that finds a place for it. Later calls only change the
  // league that it shows.
  if (!data.LeagueGo && data.LeaguePos) data.LeagueGo = LeagueEmblem::Create(data.LeaguePos, false);
  if (data.LeagueGo) LeagueEmblem::SetLeague(*data.LeagueGo, league);
}

int Profile::GetPreference(float foldFreq, float raiseFreq) {
  // The score rises as a player folds less and raises more, and its fraction is cut off before the
  // comparison. Folding 50 percent and raising 20 gives 40 + 30 = 70, which exceeds the limits 60
  // and 69, so the style is 3. A score of exactly 60 is still style 1, and from 110 on it is 7.
  const int score = Truncate<int>((100 - foldFreq) * kPlayWeight + raiseFreq * kRaiseWeight);
  const auto exceeded = [score](int limit) { return score > limit; };
  return 1 + static_cast<int>(std::ranges::count_if(kStyleLimits, exceeded));
}

}  // namespace rivelane
