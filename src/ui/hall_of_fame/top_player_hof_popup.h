// The hall of fame: a popup that starts on the list of past seasons, and slides over to the ranking
// of the one that is chosen. docs/hall-of-fame.md says what it needs of the scripts.
#pragma once

#include "engine/motion/animation_curve.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

class Button;
class CanvasGroup;
class PreviousTopPlayersView;
class TopPlayerHOFScrollView;

class TopPlayerHOFPopup final : public Behaviour {
 public:
  // Gets the list of seasons, once in the life of the process, and pushes the popup. `seasonID` is
  // the present season: the list is kept on the device under it, and so fetched once a season.
  static Routine Open(int seasonID);

  void ShowTopPlayerView(int seasonId);
  void ShowPreviousTopPlayerView();
  void SetHeader(int seasonId);

  AnimationCurve Curve;  // The ease of every slide.

 private:
  void OnStart() override;

  void SetUp();
  void Close();
  Routine ShowTopPlayerViewInternal(int seasonId);
  Routine ShowPreviousTopPlayerViewInternal();
  void BeginChangeOfView();
  void Slide(Transform& what, float x) const;

  Ref<rivelane::PreviousTopPlayersView> PreviousTopPlayersView;
  Ref<rivelane::TopPlayerHOFScrollView> TopPlayerHOFScrollView;
  Ref<CanvasGroup> PreviousTopPlayersViewCanvasGroup;
  Ref<CanvasGroup> TopPlayerHOFScrollViewCanvasGroup;
  Ref<Transform> HeaderTransform;
  Ref<Button> HeaderBtn;
  // In place of a ranking that did not come, or could not be read. It comes and goes with the
  // header, which names the season. A template without it is logged, and still works.
  Ref<Transform> NoRankingText;
};

}  // namespace rivelane
