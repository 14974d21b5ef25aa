// A list over the scroll view on its object, with only as many cells as cover the view: those that
// leave at one end are bound to other items and moved to the other. This is all of it that needs no
// item type; lists derive from InfinityScroll<T>.
//
// A hook may destroy the list, which ends the step, or reload it, which waits for the late update.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/template.h"
#include "engine/events/scroll_rect.h"
#include "ui/lists/item_places.h"
#include "ui/lists/recycled_cell.h"

namespace rivelane {

class RecyclingList : public Behaviour {
 public:
  enum class Direction { Vertical, Horizontal };

  virtual int CellDataCount() const = 0;
  Ref<ScrollRect> GetScrollRect() const { return scrollRect; }
  // Head first, in the order of the data. Those bound to an index outside it are hidden.
  std::vector<Ref<RecycledCell>> LiveCells() const;
  // Null unless a live cell is bound to that index.
  Ref<Transform> GetCellTransform(int index) const;

  // Resizes the content. A reset makes new cells and goes back to the start; otherwise the cells
  // are bound again where they are. Throws ArgumentError unless each item's size plus the spacing
  // is positive and finite, and the content would be at most kMaxLength long.
  void ReloadData(bool isReset);

  // Up to this, a cell is within 16 units of its place, the step of a 32-bit float there. A million
  // items of 200 with their spacing fit.
  static constexpr double kMaxLength = 1 << 28;

  // Distances from the start of the content: of the stretch that must have cells, and of the cells.
  float ActiveHeadEdge() const { return Scrolled() - activePadding; }
  float ActiveTailEdge() const {
    return Scrolled() + Axis().Extent(*rectTransform) + activePadding;
  }
  float CellsHeadEdge() const;
  float CellsTailEdge() const;

  // The sizes of the items before that one, and the gaps between those.
  float GetOffset(int itemIndex);

  // None of these moves a horizontal list. The first two show the item, and half of the one before
  // it or all, the last a distance along the list, whichever way it runs.
  void Select(int itemIndex);
  Routine Select(int itemIndex, float time);
  Routine GoTo(float offset, float time);

  Direction scrollDirection = Direction::Vertical;
  bool scrollReverse = false;  // It starts at the bottom, or at the right.
  Shared<Template> cellObject;
  float defaultCellSize = 200;
  float spacing = 10;
  Padding contentPadding;
  float activePadding = 0;      // Cells are kept for this far beyond each end of the view.
  bool useCanvasGroup = false;  // Cells are hidden by transparency.

 protected:
  enum class CellStep { Created, PreUpdate, Content, Updated };

  RecyclingList() = default;

  // An override calls these two.
  void OnCreate() override;
  virtual void OnScrolled(Vector2 pos);

  // Along the list. It is also asked for indexes outside the data.
  virtual float GetCellSize(int /*index*/) { return defaultCellSize; }

  ListAxis Axis() const;
  Transform& Content() const { return *scrollRect->content; }

 private:
  // Null unless the object has a cell of this list's item type.
  virtual Ref<RecycledCell> CellOn(const GameObject& object) const = 0;
  virtual void RunCellStep(CellStep step, RecycledCell& cell) = 0;

  void OnLateUpdate() override;

  // Gives whether `work` ran to its end; it is skipped within other such work. The work, and each
  // step of it that gives a bool, give false once a hook has destroyed the list: they stop there.
  bool ChangeCells(const std::function<bool()>& work);
  bool RunHook(CellStep step, RecycledCell& cell);
  std::optional<float> SizeOf(int index);

  bool ResizeContent();
  // The items that the last reload measured and that are still there: a hook may have changed the
  // data, and the reload that measures it is still to come.
  int MeasuredCount() const;
  struct Span {
    int first;
    int last;
  };
  // Those of them that meet the stretch that must have cells; none when it lies past their ends.
  std::optional<Span> ItemsInView() const;
  bool IsPastTheItems() const;
  // Where an item of the data starts, from its index, as far as the last reload measured.
  std::optional<double> HeadOf(int index) const;
  double TailOf(const RecycledCell& cell) const;
  void SetHead(RecycledCell& cell, double head) const;
  bool FollowContent();
  bool FillCells();
  bool CreateCell(int index);
  bool UpdateCells();
  // Binds the cells, head to tail, from that index on, and places them.
  bool BindCellsFrom(int index);
  bool UpdateCell(Ref<RecycledCell> cell, int index);
  bool ReuseCells(Vector2 scrollVector);
  bool MoveCellFirstToLast();
  bool MoveCellLastToFirst();
  void PlaceBefore(RecycledCell& cell, double next_head) const;
  void PlaceAfter(RecycledCell& cell, std::optional<double> previous_tail) const;
  void FitAcross(RecycledCell& cell) const;
  void MoveContent(Vector2 position);
  // How far along the list Select puts the content, with that share of the item before showing.
  float SelectedPlace(int itemIndex, double share_before) const;
  // The content's anchored position when it is scrolled that far along.
  Vector2 ContentAt(float scrolled) const;

  float Scrolled() const { return -Axis().Head(Content()); }
  bool HasItem(int index) const { return index >= 0 && index < CellDataCount(); }
  bool IsWithinReach(int index) const;
  float CheckedSize(float size) const;

  Ref<Transform> rectTransform;
  Ref<ScrollRect> scrollRect;
  std::deque<Ref<RecycledCell>> cells;
  ItemPlaces places_;

  float last_scrolled_ = 0;
  bool waiting_ = false;  // For the view to come back to the items.
  bool changing_cells_ = false;
  std::optional<bool> postponed_reload_;  // Whether it is a reset.
};

}  // namespace rivelane
