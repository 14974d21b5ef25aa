/*
 * Creates one tooltip panel at a time from a cached template, places it, and lays a click catcher
 * over the screen to destroy it. InstantiateTooltip does what all kinds share; CreateTooltip adds
 * the fit to the screen and the tail, and Raise sets the height a frame later. Panels of fixed
 * position skip those two steps. The panel on show is kept in _goTooltip, and each new request
 * destroys it first.
 */
#include "ui/tooltips/tool_tip_controller.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/errors.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/layout/layout_rebuild.h"
#include "foundation/assets/assets.h"
#include "foundation/debug.h"
#include "foundation/scene/go_helper.h"
#include "host/lua.h"
#include "ui/localization/localize_text_component.h"
#include "ui/table/buttons.h"

namespace rivelane {
namespace {

using Controller = ToolTip::ToolTipController;

constexpr std::string_view _className = "ToolTipController";
constexpr std::string_view _pathFormat = "Prefabs/Tip/{0}";
constexpr std::string_view kClickCatcher = "Prefabs/Tip/devTooltipEventTriger";

// Above the screens of the main canvas.
constexpr char kSortingLayer[] = "MainCanvas";
constexpr int kSortingOrder = 200;

// A panel without a CanvasGroup is left as it is, and so is not hidden while it settles.
void SetAlpha(const GameObject& panel, float alpha) {
  if (const auto group = panel.GetComponent<CanvasGroup>()) group->alpha = alpha;
}

}  // namespace

Ref<GameObject> Controller::ShowTooltip(Ref<Transform> trParent, Ref<Transform> trMove,
                                        ToolTipType type) {
  const Ref<GameObject> panel = CreateTooltip(trParent, type);
  if (panel) Raise(panel, trMove);
  return panel;
}

Ref<GameObject> Controller::ShowTooltip_FixedPosition(Ref<Transform> trParent, ToolTipType type) {
  const Ref<GameObject> panel = InstantiateTooltip(trParent, type);
  // This way needs no lobby and leaves the panel where its template has it.
  if (panel) CatchClicks(panel, /*keep_screen_scale=*/false);
  return panel;
}

void Controller::ShowDefaultTextTooltip(Ref<Transform> trParent, const std::string& text,
                                        bool bLarge) {
  const Ref<GameObject> panel = CreateTooltip(
      trParent, bLarge ? ToolTipType::Tip_DefaultText_LargeText : ToolTipType::Tip_DefaultText);
  if (!panel) return;
  // The text goes in before Raise, whose layout pass then already measures it.
  GOHelper::Get<LocalizeTextComponent>(panel, "Text_Description")->SetText(text);
  // The parent doubles as the element to clear, so the panel is raised by the parent's own height.
  Raise(panel, trParent);
}

void Controller::HideTooltip() { Scene::DestroyImmediate(std::exchange(_goTooltip, nullptr)); }

Ref<GameObject> Controller::InstantiateTooltip(Ref<Transform> trParent, ToolTipType type) {
  const auto kind = static_cast<std::size_t>(type);
  // MAX is the size of the array and is refused here, as is a negative value, which turns into a
  // huge one in the cast. The check comes before HideTooltip, so a bad kind leaves the current
  // panel standing.
  if (kind >= _prefab.size()) {
    throw OutOfRangeError(fmt::format("there is no tooltip of kind {}", static_cast<int>(type)));
  }
  HideTooltip();

  Shared<Template>& prefab = _prefab[kind];
  // Tip_Checkin2, for instance, is loaded from "Prefabs/Tip/Tip_Checkin2". A load that fails
  // leaves the slot empty, so the next request tries again.
  if (!prefab) prefab = Assets::Load<Template>(fmt::format(_pathFormat, reflect::NameOf(type)));
  const Ref<GameObject> panel = prefab ? prefab->Instantiate(*trParent) : nullptr;
  if (!panel) {
    Debug::LogErr(_className, "ShowTooltip_FixedPosition - goTip is null");
    return nullptr;
  }
  _goTooltip = panel;

  Canvas& canvas = *GOHelper::AddOrGet<Canvas>(panel);
  canvas.overrideSorting = true;
  canvas.sortingLayerName = kSortingLayer;
  canvas.sortingOrder = kSortingOrder;
  return panel;
}

Ref<GameObject> Controller::CreateTooltip(Ref<Transform> trParent, ToolTipType type) {
  const Ref<GameObject> panel = InstantiateTooltip(trParent, type);
  if (!panel || !FindLobby()) return nullptr;

  Transform& rectangle = panel->GetTransform();
  KeepOnScreen(rectangle);
  // Only after the panel has been moved: the tail moves along with it, and is set back here to the
  // x of the element it points at.
  if (const Ref<Transform> tail = GOHelper::Find(panel, "BG/Tail", /*showError=*/true)) {
    Vector3 position = tail->GetPosition();
    position.x = trParent->GetPosition().x;
    tail->SetPosition(position);
  }
  // True for a panel whose anchors both lie in the lower left corner of its parent.
  CatchClicks(panel,
              rectangle.GetAnchorMin() == Vector2(0) && rectangle.GetAnchorMax() == Vector2(0));
  return panel;
}

bool Controller::FindLobby() {
  if (!_viewRT) _viewRT = Lua::Call("Lobby.GetRootTransform").As<Ref<Transform>>();
  return static_cast<bool>(_viewRT);
}

// A panel that sticks out on both sides gets both moves.
void Controller::KeepOnScreen(Transform& panel) {
  if (!_guiCamera) _guiCamera = GOHelper::Get<Camera>(Scene::Find("Main Camera"));
  const float left = _guiCamera->ViewportToWorldPoint({0, 0, 0}).x;
  const float right = _guiCamera->ViewportToWorldPoint({1, 1, 0}).x;

  const auto [bottom_left, top_left, top_right, bottom_right] = panel.GetWorldCorners();
  // With the screen from -5 to 5, a panel from -6 to -2 moves by 1, and one from 3 to 7 by -2. One
  // that fits moves by 0.
  const float move = std::max(left - bottom_left.x, 0.0F) - std::max(top_right.x - right, 0.0F);
  panel.SetPosition(panel.GetPosition() + Vector3(move, 0, 0));
}

// The catcher lies over the whole screen, the panel included.
void Controller::CatchClicks(Ref<GameObject> panel, bool keep_screen_scale) {
  const Ref<Transform> rectangle = panel->GetTransform();
  const Ref<GameObject> catcher =
      Assets::Instantiate(kClickCatcher, keep_screen_scale ? nullptr : rectangle);
  // Made without a parent and attached afterwards, the catcher keeps its size in the world
  // whatever the panel's scale. Otherwise it is a child from the start and is only moved to the
  // world's origin.
  if (keep_screen_scale) {
    catcher->GetTransform().SetParent(*rectangle, /*keep_world=*/true);
  } else {
    catcher->GetTransform().SetPosition(Vector3(0));
  }
  // The panel may outlive this controller.
  catcher->GetComponent<NonDrawBox>()->ClickCallback = [panel] { Scene::DestroyImmediate(panel); };
  catcher->SetActive(true);
  panel->SetActive(true);
}

void Controller::Raise(Ref<GameObject> panel, Ref<Transform> element) {
  LayoutRebuild::Immediately(panel->GetTransform());
  // The Refs are passed by value, since the coroutine goes on after this call has returned and
  // must hold its own.
  StartCoroutine(DoMoveY(panel, element));
}

// The panel is invisible for the frame in which its layout settles.
Routine Controller::DoMoveY(Ref<GameObject> panel, Ref<Transform> element) {
  SetAlpha(*panel, 0);
  co_yield kNextFrame;
  // A tap or another request may have destroyed the panel during that frame.
  if (!panel) co_return;

  Transform& rectangle = panel->GetTransform();
  LayoutRebuild::Immediately(rectangle);  // The caller may have filled it since the last layout.
  const float element_height = element ? element->GetSizeDelta().y : 0;
  // A panel 80 high over an element of 40 gets a y of 80, half its own height plus all of the
  // element's. An element that is gone counts as 0.
  rectangle.SetAnchoredPosition(
      {rectangle.GetAnchoredPosition().x, rectangle.GetSizeDelta().y / 2 + element_height});
  SetAlpha(*panel, 1);
}

}  // namespace rivelane
