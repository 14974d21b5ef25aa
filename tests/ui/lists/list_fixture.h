// A script's recycling list in a view of 400 by 400, with cells of 100 that are 10 apart, and a
// watch that checks what it shows in each frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/canvas/screen_space.h"
#include "support/panel_test.h"
#include "ui/lists/lua_infinity_scroll.h"

namespace rivelane {

// One of the four ways a list can run, with the way a finger moves to scroll it toward its end.
struct ListWay {
  bool horizontal;
  bool reverse;
  Vector2 onward;
};

inline constexpr ListWay kListWays[] = {
    {false, false, {0, 1}}, {false, true, {0, -1}}, {true, false, {-1, 0}}, {true, true, {1, 0}}};

inline std::string Describe(const ListWay& way) {
  return fmt::format("horizontal {}, reverse {}", way.horizontal, way.reverse);
}

class ListTest : public PanelTest {
 protected:
  static constexpr float kView = 400;

  // The content's pivot is the template's to set, and any will do.
  void ShowList(bool horizontal = false, bool reverse = false, Vector2 pivot = {0, 1}) {
    Show(fmt::format(R"({{
      "components": {{"Transform": {{"sizeDelta": [400, 400]}}, "Image": {{}}, "RectMask": {{}},
        "ScrollRect": {{"content": "Content", "horizontal": {0}, "vertical": {1}}},
        "LuaInfinityScroll": {{"scrollDirection": {2:d}, "scrollReverse": {3},
                              "defaultCellSize": 100}}}},
      "children": [{{"name": "Content", "components": {{"Transform": {{"pivot": [{4}, {5}]}}}}}}]}})",
                     horizontal, !horizontal, horizontal, reverse, pivot.x, pivot.y));
    Run("list = panel:GetComponent(LuaInfinityScroll)");
  }
  void ShowList(const ListWay& way, Vector2 pivot = {0, 1}) {
    ShowList(way.horizontal, way.reverse, pivot);
  }

  LuaInfinityScroll& List() const { return Get<LuaInfinityScroll>(); }
  float Y() const { return Place("Content").GetAnchoredPosition().y; }

  std::vector<int> Shown() const {
    std::vector<int> indexes;
    for (const auto& cell : List().Cells()) {
      if (cell->GetGameObject().IsActiveSelf()) indexes.push_back(cell->DataIndex());
    }
    return indexes;
  }

  // From the view's bottom left corner.
  Rect BoundsOf(int index) const {
    Rect bounds = ScreenBounds(*List().GetCellTransform(index));
    bounds.x -= 160;
    bounds.y -= 440;
    return bounds;
  }

  // What is wrong with what the list shows, as the player sees it: each item that the view shows
  // any of must be shown by exactly one cell, with its own index, at its place and of its size.
  // Places are reckoned from `size`, which gives what the script's size hook does; they may be
  // off by `tolerance`.
  std::vector<std::string> Faults(const std::function<double(int)>& size,
                                  double tolerance = 0.05) const {
    const LuaInfinityScroll& list = List();
    const bool vertical = list.scrollDirection == RecyclingList::Direction::Vertical;
    const Rect view = ScreenBounds(panel_->GetTransform());
    // A rectangle's head, from the view's head, along the list.
    const auto head_in_view = [&](const Rect& rect) -> double {
      if (vertical) return list.scrollReverse ? rect.y - view.y : view.Max().y - rect.Max().y;
      return list.scrollReverse ? view.Max().x - rect.Max().x : rect.x - view.x;
    };
    const Padding& padding = list.contentPadding;
    const double leading = vertical ? (list.scrollReverse ? padding.bottom : padding.top)
                                    : (list.scrollReverse ? padding.right : padding.left);
    const double scrolled = list.ActiveHeadEdge() + list.activePadding;

    std::vector<std::string> faults;
    double head = leading;
    for (int index = 0; index < list.CellDataCount() && head < scrolled + kView - 0.5; ++index) {
      const double extent = size(index);
      if (head + extent > scrolled + 0.5) {
        std::vector<Rect> shown;
        for (const auto& cell : list.Cells()) {
          if (cell->DataIndex() == index && cell->GetGameObject().IsActiveSelf())
            shown.push_back(ScreenBounds(cell->GetTransform()));
        }
        const double want = head - scrolled;
        if (shown.size() != 1) {
          faults.push_back(fmt::format("item {} ({}..{}) is shown by {} cells", index, head,
                                       head + extent, shown.size()));
        } else if (std::abs(head_in_view(shown[0]) - want) > tolerance ||
                   std::abs(shown[0].Size()[vertical ? 1 : 0] - extent) > tolerance) {
          faults.push_back(fmt::format("item {} is at {} in the view, of {}, not at {}, of {}",
                                       index, head_in_view(shown[0]),
                                       shown[0].Size()[vertical ? 1 : 0], want, extent));
        }
      }
      head += extent + list.spacing;
    }
    return faults;
  }

  // In each frame of a watch, the faults, and the most cells the content has had.
  void Watch(std::function<double(int)> size, double tolerance = 0.05) {
    watched_size_ = std::move(size);
    watch_tolerance_ = tolerance;
    watch_faults_.clear();
    most_cells_ = 0;
  }
  // A frame, watched.
  void Frame(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      if (!watched_size_) continue;
      const auto cells = static_cast<std::size_t>(Place("Content").GetChildCount());
      most_cells_ = std::max(most_cells_, cells);
      for (std::string& fault : Faults(watched_size_, watch_tolerance_)) {
        if (watch_faults_.size() < 5) watch_faults_.push_back(std::move(fault));
      }
    }
  }

  // Its frames are watched.
  Pointer finger_{[this] { Frame(); }};
  std::function<double(int)> watched_size_;
  double watch_tolerance_ = 0;
  std::vector<std::string> watch_faults_;
  std::size_t most_cells_ = 0;
};

}  // namespace rivelane
