/*
 * Runs the popup from its opening to its close: Open gets the seasons and pushes the template,
 * OnStart wires the parts and fills the season list, and two coroutines slide between that list
 * and one season's ranking. The seasons live in a holder shared by the whole process, which must
 * be filled before OnStart runs. Both changes of view begin with BeginChangeOfView, which stops
 * the running coroutine and takes touches from both lists; the new coroutine gives them back to
 * the list that it shows.
 */
#include "ui/hall_of_fame/top_player_hof_popup.h"

#include <optional>

#include <fmt/format.h>

#include "base/immortal.h"
#include "engine/canvas/canvas_group.h"
#include "engine/core/player_prefs.h"
#include "engine/events/button.h"
#include "engine/motion/tweens.h"
#include "engine/text/text.h"
#include "foundation/debug.h"
#include "foundation/scene/go_helper.h"
#include "host/lua.h"
#include "ui/hall_of_fame/cached_answer.h"
#include "ui/hall_of_fame/parts.h"
#include "ui/hall_of_fame/previous_top_players_view.h"
#include "ui/hall_of_fame/top_player_hof_scroll_view.h"
#include "ui/localization/show_literal.h"
#include "ui/popups/popup.h"

namespace rivelane {
namespace {

constexpr int kNoSeasonsMessageKey = 90;
constexpr int kSeasonHeaderKey = 51166;

constexpr float kOffStage = 2000;
constexpr float kSlideSeconds = 0.5F;
constexpr float kSlideLeadSeconds = 0.1F;   // What leaves is this far ahead of what comes.
constexpr float kRankingSettleSeconds = 2;  // For its rows to fly in.

// Empty until a list has been read. A list with no seasons in it still counts as read.
std::optional<Seasons>& CachedData() {
  struct Holder {
    std::optional<Seasons> seasons;
  };
  return Immortal<Holder>().seasons;
}

// The assignment comes after the parsing, so an answer that throws leaves the holder as it was.
void ReadSeasons(const std::string& text) { CachedData() = ParseSeasons(text); }

// The results of the season that the server names first, once on each device.
void AnnounceResults(const Seasons& seasons, const std::string& answer) {
  if (seasons.empty()) return;
  const std::string key = fmt::format("{}_show", seasons.front().season_id);
  if (PlayerPrefs::GetInt(key) != 0) return;
  // Saved before the script is called, so a failure there does not bring the results up a second
  // time. For season 202403 the key is "202403_show".
  PlayerPrefs::SetInt(key, 1);
  PlayerPrefs::Save();
  Lua::Call("TopPlayerResultPopup.OpenHOF", answer);
}

}  // namespace

Routine TopPlayerHOFPopup::Open(int seasonID) {
  if (!CachedData()) {
    const auto answer = MakeShared<CachedAnswer>(
        fmt::format("{}_CachedData_PreviousTopPlayers", seasonID), ReadSeasons);
    if (!answer->ReadKept()) {
      Popup::OpenLoadingSmall();
      const Value request = Lua::Call("TopPlayer.GetRankingPreviousTopPlayers");
      const Routine fetch = CachedAnswer::Fetch(answer, request, nullptr);
      co_yield fetch;
      Popup::CloseLoadingSmall();

      // An answer that cannot be read fails as one that never came.
      if (answer->GetText().empty() || !answer->ReadFetched()) {
        const Routine error = Popup::OpenErrorPopup(0, kNoSeasonsMessageKey, -1, std::nullopt);
        co_yield error;
        // The holder is still empty here, so the next call of Open tries again.
        co_return;
      }
    }
    // Inside the outer condition, so opening the popup with the seasons already in memory
    // announces nothing.
    AnnounceResults(*CachedData(), answer->GetText());
  }
  Popup::Push("Popups/Popup_TopPlayer_HOF");
}

void TopPlayerHOFPopup::ShowTopPlayerView(int seasonId) {
  // Must come before StartCoroutine: it stops all of the popup's coroutines, and would stop the
  // new one too.
  BeginChangeOfView();
  StartCoroutine(ShowTopPlayerViewInternal(seasonId));
}

void TopPlayerHOFPopup::ShowPreviousTopPlayerView() {
  BeginChangeOfView();
  StartCoroutine(ShowPreviousTopPlayerViewInternal());
}

void TopPlayerHOFPopup::SetHeader(int seasonId) {
  ShowLiteral(GOHelper::Get<TextGraphic>(HeaderTransform, "Text_Season"),
              SeasonTitle(kSeasonHeaderKey, seasonId));
}

void TopPlayerHOFPopup::OnStart() {
  if (!CachedData()) return Close();
  // A popup that is not whole closes at once: nothing else could close it.
  try {
    GOHelper::Get<Button>(*this, "Button_Close")->onClick.AddListener(*this, [this] { Close(); });
    SetUp();
  } catch (const std::exception& error) {
    Debug::LogError(error);
    Close();
  }
}

void TopPlayerHOFPopup::SetUp() {
  HeaderTransform = GOHelper::Find(*this, "Header", true);
  HeaderBtn = GOHelper::Get<Button>(HeaderTransform, "Button");
  HeaderBtn->onClick.AddListener(*this, [this] { ShowPreviousTopPlayerView(); });
  NoRankingText = GOHelper::Find(HeaderTransform, "Text_NoRanking", true);

  // The members have the same names as their types, so within the class the types need the
  // namespace in front.
  PreviousTopPlayersView =
      GOHelper::Get<rivelane::PreviousTopPlayersView>(*this, "PreviousTopPlayersView");
  PreviousTopPlayersViewCanvasGroup = GOHelper::Get<CanvasGroup>(PreviousTopPlayersView);
  // The popup opens on the season list, so that list takes the touches and the ranking does not.
  PreviousTopPlayersViewCanvasGroup->blocksRaycasts = true;

  TopPlayerHOFScrollView = GOHelper::Get<rivelane::TopPlayerHOFScrollView>(*this, "TopPlayersView");
  TopPlayerHOFScrollViewCanvasGroup = GOHelper::Get<CanvasGroup>(TopPlayerHOFScrollView);
  TopPlayerHOFScrollViewCanvasGroup->blocksRaycasts = false;

  // The seasons are passed as a copy, since UpdateDatas moves them apart and the holder must stay
  // whole for the next popup.
  PreviousTopPlayersView->UpdateDatas(
      *CachedData(), [popup = Ref(*this)](int seasonId) { popup->ShowTopPlayerView(seasonId); });
}

void TopPlayerHOFPopup::Close() {
  if (IsAlive()) Popup::Pop(Ref(GetGameObject()));
}

Routine TopPlayerHOFPopup::ShowTopPlayerViewInternal(int seasonId) {
  // Stays off until the ranking has settled, so the way back cannot be taken in the middle of the
  // change.
  HeaderBtn->SetInteractable(false);
  for (const auto& cell : PreviousTopPlayersView->Cells()) Slide(cell->GetTransform(), -kOffStage);
  co_yield WaitForSeconds(kSlideLeadSeconds);

  Guarded([&] { SetHeader(seasonId); });
  GOHelper::SetActive(NoRankingText, false);
  Slide(*HeaderTransform, 0);

  // Shared with the reader below, so the list lives as long as either this coroutine or the answer
  // holds it.
  const auto ranking = MakeShared<Ranking>();
  const auto answer = MakeShared<CachedAnswer>(
      fmt::format("{}_RankingHallOfFame", seasonId),
      [ranking](const std::string& text) { *ranking = ParseRanking(text); });
  bool is_read = answer->ReadKept();
  if (!is_read) {
    const Value request = Lua::Call("TopPlayer.GetRankingHallOfFame", seasonId);
    // The script may close the popup during the call, and what follows uses the popup's members.
    if (!IsAlive()) co_return;
    const Routine fetch = CachedAnswer::Fetch(answer, request, *this);
    co_yield fetch;
    is_read = answer->ReadFetched();
  }
  // Whatever fails, the player must get the back button. Under this season's name, no other
  // season's rows may stay, nor come back when the list is dragged.
  if (is_read) {
    Guarded([&] { TopPlayerHOFScrollView->UpdateDatas(std::move(*ranking)); });
  } else {
    TopPlayerHOFScrollView->SetCellData({});
    GOHelper::SetActive(NoRankingText, true);
  }
  // A row at index i lands 0.3 + 0.1 * i + 1 seconds after its start, so those up to index 7 have
  // landed by then.
  co_yield WaitForSeconds(kRankingSettleSeconds);

  HeaderBtn->SetInteractable(true);
  TopPlayerHOFScrollViewCanvasGroup->blocksRaycasts = true;
}

Routine TopPlayerHOFPopup::ShowPreviousTopPlayerViewInternal() {
  Slide(*HeaderTransform, kOffStage);
  for (const auto& cell : TopPlayerHOFScrollView->Cells()) Slide(cell->GetTransform(), kOffStage);
  co_yield WaitForSeconds(kSlideLeadSeconds);

  for (const auto& cell : PreviousTopPlayersView->Cells()) {
    // Back to the x that the cell noted in OnStart, which need not be 0.
    Slide(cell->GetTransform(), static_cast<PreviousTopPlayersCell&>(*cell).PositionX);
  }
  PreviousTopPlayersViewCanvasGroup->blocksRaycasts = true;
}

void TopPlayerHOFPopup::BeginChangeOfView() {
  StopAllCoroutines();
  PreviousTopPlayersViewCanvasGroup->blocksRaycasts = false;
  TopPlayerHOFScrollViewCanvasGroup->blocksRaycasts = false;
  // A list that went on scrolling would put the cells that it reuses back on the stage.
  PreviousTopPlayersView->GetScrollRect()->StopMovement();
  TopPlayerHOFScrollView->GetScrollRect()->StopMovement();
}

void TopPlayerHOFPopup::Slide(Transform& what, float x) const {
  // An unfinished slide of the same transform would go on setting its x against the new one.
  Tweens::Kill(what);
  Tweens::MoveX(what, x, kSlideSeconds)->SetEase(Curve);
}

}  // namespace rivelane
