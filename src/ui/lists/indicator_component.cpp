/*
 * Shows a scroll view's page by moving one highlighted dot among its siblings. OnInitialize builds
 * the row and places the highlight; after that, OnScrollRectChanged turns the view's position into
 * an index and moves the highlight when that index is new. _iPreHightIndex carries the last index
 * between the calls.
 */
#include "ui/lists/indicator_component.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/numbers.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene.h"
#include "foundation/debug.h"

namespace rivelane {
namespace {

constexpr int kTemplateDots = 2;  // The highlight and the normal one.
constexpr int kMaxDots = 1'000;

}  // namespace

void IndicatorComponent::OnInitialize(int iCount) {
  if (iCount > kMaxDots) throw ArgumentError(fmt::format("{} dots are too many", iCount));
  if (iCount < kTemplateDots) return GetGameObject().SetActive(false);
  if (!_trNormalDot) {
    return Debug::LogErr("IndicatorComponent", "OnInitialize - _trNormalDot is null");
  }

  const Ref<Transform> row = GetTransform();
  row->GetGameObject().SetActive(true);
  // Destroyed at once, because GetHighlightIndex counts the children, and old dots awaiting
  // removal would be counted too.
  for (const Ref<GameObject>& dot : std::exchange(_trNormalDotS, {})) Scene::DestroyImmediate(dot);
  // The two template dots count toward the total, so 5 dots take 3 clones.
  for (int dots = kTemplateDots; dots < iCount; ++dots) {
    _trNormalDotS.push_back(Instantiate(_trNormalDot->GetGameObject(), *row));
  }
  // The view tells only when it moves, and it may rest on any page by now.
  MoveHighlight(GetHighlightIndex(ViewPosition()));
}

void IndicatorComponent::OnScrollRectChanged(Vector2 /*position*/) {
  if (const int index = GetHighlightIndex(ViewPosition()); index != _iPreHightIndex) {
    MoveHighlight(index);
  }
}

int IndicatorComponent::GetHighlightIndex(float fPos) const {
  return Truncate<int>(static_cast<float>(GetTransform().GetChildCount()) * fPos);
}

float IndicatorComponent::ViewPosition() const {
  return std::clamp(_scrollRect->GetHorizontalNormalizedPosition(), 0.0F, 1.0F);
}

void IndicatorComponent::MoveHighlight(int iIndex) {
  _iPreHightIndex = iIndex;
  // The layout group places the dots by sibling order, so this alone moves the highlight.
  _trHighlightDot->SetSiblingIndex(iIndex);
}

}  // namespace rivelane
