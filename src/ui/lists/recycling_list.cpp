#include "ui/lists/recycling_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/scope_exit.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "ui/lists/easing.h"

namespace rivelane {
namespace {

// More than any screen has room for. It is also how far past the ends of the data cells are bound,
// which only a list with no items lets them go.
constexpr int kMaxCells = 2'000;

}  // namespace

std::vector<Ref<RecycledCell>> RecyclingList::LiveCells() const {
  std::vector<Ref<RecycledCell>> live(cells.begin(), cells.end());
  std::erase(live, nullptr);
  return live;
}

Ref<Transform> RecyclingList::GetCellTransform(int index) const {
  const auto found = std::ranges::find_if(
      cells, [&](const Ref<RecycledCell>& cell) { return cell && cell->dataIndex == index; });
  return found == cells.end() ? nullptr : &(*found)->GetTransform();
}

void RecyclingList::ReloadData(bool isReset) {
  isReset |= std::exchange(postponed_reload_, std::nullopt).value_or(false);
  // It has no rectangle until its object is first active.
  if (changing_cells_ || !rectTransform) {
    postponed_reload_ = isReset;
    return;
  }

  const bool whole = ChangeCells([&] {
    if (!ResizeContent()) return false;
    if (!isReset) {
      // It may have been moved in this frame, and its scroll event comes later.
      return UpdateCells() && FollowContent();
    }
    for (const Ref<RecycledCell>& cell : std::exchange(cells, {})) {
      if (!cell) continue;
      // They would be drawn once more, among the new ones.
      Scene::Destroy(cell->GetGameObject());
      cell->GetGameObject().SetActive(false);
    }
    scrollRect->SetNormalizedPosition(Content().GetAnchorMin());
    return true;
  });
  if (whole && isReset) scrollRect->onValueChanged.Invoke(Content().GetAnchorMin());
}

float RecyclingList::CellsHeadEdge() const {
  return cells.empty() ? 0 : static_cast<float>(cells.front()->head_);
}

float RecyclingList::CellsTailEdge() const {
  return cells.empty() ? 0 : static_cast<float>(TailOf(*cells.back()));
}

float RecyclingList::GetOffset(int itemIndex) {
  const int index = std::min(itemIndex, MeasuredCount() - 1);
  return index > 0 ? static_cast<float>(places_.StartOf(index) - spacing) : 0;
}

void RecyclingList::Select(int itemIndex) {
  if (Axis().index == 0) return MoveContent(Content().GetAnchoredPosition());
  MoveContent(ContentAt(SelectedPlace(itemIndex, 0.5)));
}

Routine RecyclingList::Select(int itemIndex, float time) {
  const float offset = SelectedPlace(itemIndex, 1);
  // Step by step, so that a script which runs this by hand sees the same frames as with GoTo.
  const Routine glide = GoTo(offset, time);
  while (glide->MoveNext()) co_yield kNextFrame;
}

// The share is of the item before, which shows above this one: unless it is so long that this one
// would not show, when this one starts halfway along the view.
float RecyclingList::SelectedPlace(int itemIndex, double share_before) const {
  const int index = std::min(itemIndex, MeasuredCount() - 1);
  if (index <= 0) return 0;
  const double before = places_.StartOf(index) - places_.StartOf(index - 1) - spacing;
  const double view = Axis().Extent(*rectTransform);
  double lead = spacing + share_before * before;
  if (!(lead < view)) lead = view / 2;
  return static_cast<float>(*HeadOf(index) - lead);
}

Routine RecyclingList::GoTo(float offset, float time) {
  const Vector2 start = Content().GetAnchoredPosition();
  const float end = Axis().index == 1 ? ContentAt(offset).y : start.y;
  for (float elapsed = 0;;) {
    elapsed += Time::DeltaTime();
    const bool arrived = !(elapsed < time);
    const float share = arrived ? 1 : Easing::Cubic::InOut(elapsed / time);
    MoveContent({start.x, std::lerp(start.y, end, share)});
    if (arrived) co_return;
    co_yield kNextFrame;
  }
}

void RecyclingList::OnCreate() {
  rectTransform = GetTransform();
  scrollRect = GetComponent<ScrollRect>();
  Transform& content = Content();
  content.SetAnchorMin(Axis().AnchorMin());
  content.SetAnchorMax(Axis().AnchorMax());
  // Its place is that of its pivot: at the starting edge, where the cells hang, the place of what
  // is near the start is exact however long the content is.
  Vector2 pivot = content.GetPivot();
  pivot[Axis().index] = Axis().AnchorMin()[Axis().index];
  content.SetPivot(pivot);
  content.SetAnchoredPosition({0, 0});
  content.SetSizeDelta({0, 0});
  scrollRect->onValueChanged.AddListener(*this, [this](Vector2 pos) { OnScrolled(pos); });
}

void RecyclingList::OnScrolled(Vector2 /*pos*/) {
  ChangeCells([&] { return FollowContent(); });
}

ListAxis RecyclingList::Axis() const {
  if (scrollDirection == Direction::Horizontal) return scrollReverse ? kLeftward : kRightward;
  return scrollReverse ? kUpward : kDownward;
}

void RecyclingList::OnLateUpdate() {
  if (postponed_reload_) ReloadData(false);
}

bool RecyclingList::ChangeCells(const std::function<bool()>& work) {
  if (std::exchange(changing_cells_, true)) return false;
  const ScopeExit done([this] { changing_cells_ = false; });
  // Scripts can destroy cells; the others close up.
  if (std::erase(cells, nullptr) > 0 && !UpdateCells()) return false;
  return work();
}

bool RecyclingList::RunHook(CellStep step, RecycledCell& cell) {
  RunCellStep(step, cell);
  return IsAlive();
}

std::optional<float> RecyclingList::SizeOf(int index) {
  const float size = GetCellSize(index);
  return IsAlive() ? std::optional(size) : std::nullopt;
}

bool RecyclingList::ResizeContent() {
  ItemPlaces places;
  for (int index = 0, count = CellDataCount(); index < count; ++index) {
    const std::optional<float> size = SizeOf(index);
    if (!size) return false;
    places.Add(static_cast<double>(CheckedSize(*size)) + spacing);
  }
  const ListAxis axis = Axis();
  // The last item has no gap after it.
  const double extent = axis.Leading(contentPadding) + axis.Trailing(contentPadding) +
                        std::max(0.0, places.StartOf(places.Count()) - spacing);
  if (!(extent <= kMaxLength)) {
    throw ArgumentError(fmt::format("a list is at most {} units long, and these {} items are {}",
                                    kMaxLength, places.Count(), extent));
  }
  places_ = std::move(places);

  // Whatever its pivot, it grows and shrinks at its end, so what is in view stays there.
  Transform& content = Content();
  const float head = axis.Head(content);
  axis.SetExtent(content, std::max(static_cast<float>(extent), axis.Extent(*rectTransform)));
  axis.SetHead(content, head);
  return true;
}

bool RecyclingList::FollowContent() {
  // The normalized position is too coarse to tell the direction by: in a long list a small step
  // does not change it, and in one that fits its view no step does.
  const float scrolled = Scrolled();
  const float onward = scrolled - std::exchange(last_scrolled_, scrolled);
  if (!ReuseCells(Vector2(Axis().sign * onward))) return false;
  // The head can need a cell before the tail has one to spare.
  while (onward < 0 && !cells.empty() && HasItem(cells.front()->dataIndex - 1) &&
         ActiveHeadEdge() < cells.front()->head_ - spacing) {
    if (!CreateCell(cells.front()->dataIndex - 1)) return false;
  }
  return FillCells();
}

// A cell is made only where there is more than room to spare: the reuse loops give one up as soon
// as it merely touches the view, and a cell made for that spot would be given up at the next step.
bool RecyclingList::FillCells() {
  if (cells.empty() && !CreateCell(0)) return false;
  if (IsPastTheItems()) return true;
  while (ActiveTailEdge() > TailOf(*cells.back()) + spacing) {
    const int index = cells.back()->dataIndex + 1;
    if (!IsWithinReach(index)) return true;
    if (!CreateCell(index)) return false;
  }
  return true;
}

bool RecyclingList::CreateCell(int index) {
  if (std::ssize(cells) >= kMaxCells) {
    throw ArgumentError(fmt::format("the view has room for more than {} cells", kMaxCells));
  }
  const Ref<GameObject> object = Shared(cellObject)->Instantiate();
  bool placed = false;
  const ScopeExit tidy([&] {
    if (!placed) Scene::DestroyImmediate(object);
  });

  const Ref<RecycledCell> cell = CellOn(*object);
  if (!cell) throw ArgumentError(fmt::format("\"{}\" is no cell of this list", object->name));
  cell->SetActive(true, useCanvasGroup);
  cell->SetAnchors(Content().GetAnchorMin(), Content().GetAnchorMax());
  cell->GetTransform().SetParent(Content(), false);
  if (!RunHook(CellStep::Created, *cell) || !UpdateCell(cell, index)) return false;
  if (!cells.empty() && index < cells.front()->dataIndex) {
    PlaceBefore(*cell, cells.front()->head_);
    cells.push_front(cell);
  } else {
    PlaceAfter(*cell, cells.empty() ? std::nullopt : std::optional(TailOf(*cells.back())));
    cells.push_back(cell);
  }
  placed = true;
  return true;
}

bool RecyclingList::UpdateCells() {
  return cells.empty() || BindCellsFrom(cells.front()->dataIndex);
}

std::optional<RecyclingList::Span> RecyclingList::ItemsInView() const {
  const int count = MeasuredCount();
  const double leading = Axis().Leading(contentPadding);
  const double head = ActiveHeadEdge() - leading;
  const double tail = ActiveTailEdge() - leading;
  if (count == 0 || !(tail > 0) || !(head < places_.StartOf(count) - spacing)) return std::nullopt;
  return Span{std::min(places_.IndexAt(head), count - 1),
              std::min(places_.IndexAt(tail), count - 1)};
}

bool RecyclingList::IsPastTheItems() const { return MeasuredCount() > 0 && !ItemsInView(); }

bool RecyclingList::BindCellsFrom(int index) {
  for (const Ref<RecycledCell>& cell : cells) {
    if (!UpdateCell(cell, index++)) return false;
  }
  // The first that an index places holds the others to it, so that those past the ends follow
  // the items and not where they were before.
  const auto placed = std::ranges::find_if(
      cells, [&](const Ref<RecycledCell>& cell) { return HeadOf(cell->dataIndex).has_value(); });
  const auto anchor = placed == cells.end() ? cells.begin() : placed;
  SetHead(**anchor, HeadOf((*anchor)->dataIndex).value_or((*anchor)->head_));
  FitAcross(**anchor);
  for (auto cell = anchor; cell != cells.begin(); --cell) {
    PlaceBefore(**std::prev(cell), (*cell)->head_);
  }
  for (auto cell = std::next(anchor); cell != cells.end(); ++cell) {
    PlaceAfter(**cell, TailOf(**std::prev(cell)));
  }
  return true;
}

bool RecyclingList::UpdateCell(Ref<RecycledCell> cell, int index) {
  cell->dataIndex = index;
  if (HasItem(index) && !RunHook(CellStep::PreUpdate, *cell)) return false;
  // Hidden ones too: the list is measured by the cells past its ends as by the others.
  const std::optional<float> size = SizeOf(index);
  if (!size) return false;
  Axis().SetExtent(cell->GetTransform(), CheckedSize(*size));
  // A hook may have replaced the data with less.
  if (!HasItem(index)) {
    cell->SetActive(false, useCanvasGroup);
    return true;
  }

  if (!RunHook(CellStep::Content, *cell)) return false;
  cell->SetActive(true, useCanvasGroup);
  if (const std::optional<double> head = HeadOf(index)) SetHead(*cell, *head);
  return RunHook(CellStep::Updated, *cell);
}

// When none of the cells is bound to an item that the view meets, as after a jump or a cut, they
// are bound anew from the first item it meets: the walk there, one cell at a time, would bind every
// item in between, and past the data's ends it would follow cells that no item places. While the
// view meets none of the items, as when pulled past an end, the cells wait, and they are bound anew
// when it comes back: the way it came back by need not be the way it left.
bool RecyclingList::ReuseCells(Vector2 scrollVector) {
  if (cells.empty()) return true;
  const std::optional<Span> in_view = ItemsInView();
  if (!in_view) {
    waiting_ = MeasuredCount() > 0;
    if (waiting_) return true;
  } else if (std::exchange(waiting_, false) || cells.front()->dataIndex > in_view->last ||
             cells.back()->dataIndex < in_view->first) {
    if (!BindCellsFrom(in_view->first)) return false;
  }
  const auto first = [&] { return cells.front()->dataIndex; };
  const auto last = [&] { return cells.back()->dataIndex; };
  // Whether the cell at that end lies wholly outside the view.
  const auto head_is_outside = [&] { return ActiveHeadEdge() >= TailOf(*cells.front()); };
  const auto tail_is_outside = [&] { return ActiveTailEdge() <= cells.back()->head_; };

  const float toward_the_end = scrollVector[Axis().index] * Axis().sign;
  while (toward_the_end > 0 && IsWithinReach(last() + 1) && head_is_outside()) {
    if (!MoveCellFirstToLast()) return false;
  }
  while (toward_the_end < 0 && IsWithinReach(first() - 1) && tail_is_outside()) {
    if (!MoveCellLastToFirst()) return false;
  }
  return true;
}

// In these two, the cell changes ends first: then the order holds even if its binding fails.
bool RecyclingList::MoveCellFirstToLast() {
  const int index = cells.back()->dataIndex + 1;
  const double tail = TailOf(*cells.back());
  const Ref<RecycledCell> cell = cells.emplace_back(cells.front());
  cells.pop_front();
  if (!UpdateCell(cell, index)) return false;
  PlaceAfter(*cell, tail);
  return true;
}

bool RecyclingList::MoveCellLastToFirst() {
  const int index = cells.front()->dataIndex - 1;
  const double head = cells.front()->head_;
  const Ref<RecycledCell> cell = cells.emplace_front(cells.back());
  cells.pop_back();
  if (!UpdateCell(cell, index)) return false;
  PlaceBefore(*cell, head);
  return true;
}

int RecyclingList::MeasuredCount() const { return std::min(places_.Count(), CellDataCount()); }

std::optional<double> RecyclingList::HeadOf(int index) const {
  if (index < 0 || index > MeasuredCount()) return std::nullopt;
  return Axis().Leading(contentPadding) + places_.StartOf(index);
}

double RecyclingList::TailOf(const RecycledCell& cell) const {
  return cell.head_ + Axis().Extent(cell.GetTransform());
}

void RecyclingList::SetHead(RecycledCell& cell, double head) const {
  cell.head_ = head;
  Axis().SetHead(cell.GetTransform(), static_cast<float>(head));
}

// A cell of the data goes where its index says, so that rounding does not add up along a long
// list; the others go next to their neighbour.
void RecyclingList::PlaceBefore(RecycledCell& cell, double next_head) const {
  SetHead(
      cell,
      HeadOf(cell.dataIndex).value_or(next_head - spacing - Axis().Extent(cell.GetTransform())));
  FitAcross(cell);
}

void RecyclingList::PlaceAfter(RecycledCell& cell, std::optional<double> previous_tail) const {
  SetHead(cell,
          HeadOf(cell.dataIndex)
              .value_or(previous_tail ? *previous_tail + spacing : Axis().Leading(contentPadding)));
  FitAcross(cell);
}

void RecyclingList::FitAcross(RecycledCell& cell) const {
  if (Axis().index == 1) {
    cell.SetOffsetHorizontal(contentPadding.left, contentPadding.right);
  } else {
    cell.SetOffsetVertical(contentPadding.top, contentPadding.bottom);
  }
}

// The scroll event that follows binds the cells for the new position.
void RecyclingList::MoveContent(Vector2 position) {
  ChangeCells([&] { return ReuseCells(position); });
  if (IsAlive()) Content().SetAnchoredPosition(position);
}

Vector2 RecyclingList::ContentAt(float scrolled) const {
  return Axis().HeadAt(Content(), -scrolled);
}

bool RecyclingList::IsWithinReach(int index) const {
  return index >= -kMaxCells && index - kMaxCells < CellDataCount();
}

float RecyclingList::CheckedSize(float size) const {
  if (size + spacing > 0 && std::isfinite(size + spacing)) return size;
  throw ArgumentError(fmt::format(
      "a cell's size plus the spacing must be positive and finite, not {} + {}", size, spacing));
}

}  // namespace rivelane
