/*
 * Joins the recycling list to the scripts. The items stored here are empty, so only their number
 * matters, while the hooks supply the sizes and hear of the scrolling. The cell template is loaded
 * before the base class sets itself up, and a scroll event goes through the base class before the
 * script is told of it.
 */
#include "ui/lists/lua_infinity_scroll.h"

#include <utility>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/scope_exit.h"
#include "foundation/assets/assets.h"

namespace rivelane {
namespace {

constexpr std::string_view kCellTemplate = "Prefabs/Common/LuaInfinityScrollCell";

// Each reload asks for the size of every item.
constexpr int kMaxItems = 10'000'000;

}  // namespace

void LuaInfinityScroll::UpdateItemCount(int count) {
  if (count < 0 || count > kMaxItems) {
    throw ArgumentError(fmt::format("a list has 0 to {} items, not {}", kMaxItems, count));
  }
  // The exchange comes first, so every accepted call sets the flag. After a first call with 0, one
  // with 5 is therefore an update, although the list holds nothing.
  const bool had_data = std::exchange(counted_, true) || CellDataCount() > 0;
  std::vector<LuaData> items(count);
  if (had_data && count > 0) return UpdateCellData(std::move(items));
  SetCellData(std::move(items));
}

void LuaInfinityScroll::UpdateContentSize() {
  GetScrollRect()->SetNormalizedPosition({1, 1});
  ReloadData(false);
}

void LuaInfinityScroll::OnCreate() {
  cellObject = Assets::Load<Template>(kCellTemplate);
  InfinityScroll::OnCreate();
}

void LuaInfinityScroll::OnScrolled(Vector2 pos) {
  InfinityScroll::OnScrolled(pos);
  // A hook that reloads the list would otherwise be told of that, and reload it again.
  if (!IsAlive() || !OnScrolledFunc || std::exchange(telling_of_scroll_, true)) return;
  const ScopeExit done([this] { telling_of_scroll_ = false; });
  OnScrolledFunc(Content().GetAnchoredPosition()[Axis().index]);
}

float LuaInfinityScroll::GetCellSize(int index) {
  if (!GetCellSizeFunc) return defaultCellSize;
  const Value size = GetCellSizeFunc(index);
  return size.Is<double>() || size.Is<std::int64_t>() ? size.As<float>() : defaultCellSize;
}

}  // namespace rivelane
