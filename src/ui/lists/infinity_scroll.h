// The recycling list and its cell, for items of type T. recycling_list.h has the rest of both.
//
//   registry.Class<SeasonList, RecyclingList>("SeasonList");
//   registry.Class<SeasonCell, RecycledCell>("SeasonCell");
#pragma once

#include <utility>
#include <vector>

#include "ui/lists/recycling_list.h"

namespace rivelane {

template <class T>
class InfinityScrollCell : public RecycledCell {
 public:
  // Shows one item.
  virtual void UpdateContent(const T& item) = 0;
};

template <class T>
class InfinityScroll : public RecyclingList {
 public:
  using Cell = InfinityScrollCell<T>;

  const std::vector<T>& GetCellData() const { return cellData; }
  int CellDataCount() const final { return static_cast<int>(cellData.size()); }

  // Starts over with new cells.
  void SetCellData(std::vector<T> list) { Replace(std::move(list), true); }
  // Keeps the cells and the position.
  void UpdateCellData(std::vector<T> list) { Replace(std::move(list), false); }

  // LiveCells, as their own type.
  std::vector<Ref<Cell>> Cells() const {
    std::vector<Ref<Cell>> typed;
    for (const Ref<RecycledCell>& cell : LiveCells()) typed.emplace_back(static_cast<Cell&>(*cell));
    return typed;
  }

 protected:
  // Once for each cell, before it is first bound.
  virtual void OnCreatedCell(Cell& /*cell*/) {}
  // Before and after a cell shows an item. Neither is called for an index outside the data.
  virtual void PreUpdateCell(Cell& /*cell*/) {}
  virtual void UpdatedCell(Cell& /*cell*/) {}

 private:
  // A list that ReloadData refuses leaves the one before.
  void Replace(std::vector<T> list, bool isReset) {
    std::swap(cellData, list);
    try {
      ReloadData(isReset);
    } catch (...) {
      cellData = std::move(list);
      throw;
    }
  }

  Ref<RecycledCell> CellOn(const GameObject& object) const final {
    return object.GetComponent<Cell>();
  }

  void RunCellStep(CellStep step, RecycledCell& untyped) final {
    auto& cell = static_cast<Cell&>(untyped);
    switch (step) {
      case CellStep::Created: return OnCreatedCell(cell);
      case CellStep::PreUpdate: return PreUpdateCell(cell);
      // A copy, since showing it may replace the data.
      case CellStep::Content: return cell.UpdateContent(T(cellData[cell.DataIndex()]));
      case CellStep::Updated: return UpdatedCell(cell);
    }
  }

  std::vector<T> cellData;
};

}  // namespace rivelane
