// The scripts' own recycling list. They keep the data, and bind it to a cell by its index.
#pragma once

#include <functional>

#include "reflect/value.h"
#include "ui/lists/infinity_scroll.h"

namespace rivelane {

struct LuaData {};

class LuaInfinityScrollCell final : public InfinityScrollCell<LuaData> {
 public:
  void UpdateContent(const LuaData& /*item*/) override {}

  Shared<reflect::Table> Data;
  // Called in each frame. Scripts know it as OnUpdate.
  std::function<void(LuaInfinityScrollCell&)> on_update;

 private:
  void OnUpdate() override {
    if (on_update) on_update(*this);
  }
};

class LuaInfinityScroll final : public InfinityScroll<LuaData> {
 public:
  using CellHook = std::function<void(Cell&)>;

  // The first call, and one with 0, start the list over; any other keeps the cells and the
  // position.
  void UpdateItemCount(int count);
  // Scrolls to the top right, and binds the cells again.
  void UpdateContentSize();
  void Reload() { ReloadData(true); }

  CellHook OnCreatedCellFunc;
  CellHook PreUpdateCellFunc;
  CellHook UpdatedCellFunc;
  // Anything but a number counts as defaultCellSize.
  std::function<Value(int index)> GetCellSizeFunc;
  // With the content's anchored position along the list.
  std::function<void(float position)> OnScrolledFunc;

 private:
  void OnCreate() override;
  void OnScrolled(Vector2 pos) override;
  float GetCellSize(int index) override;

  void OnCreatedCell(Cell& cell) override {
    if (OnCreatedCellFunc) OnCreatedCellFunc(cell);
  }
  void PreUpdateCell(Cell& cell) override {
    if (PreUpdateCellFunc) PreUpdateCellFunc(cell);
  }
  void UpdatedCell(Cell& cell) override {
    if (UpdatedCellFunc) UpdatedCellFunc(cell);
  }

  bool counted_ = false;
  bool telling_of_scroll_ = false;
};

}  // namespace rivelane
