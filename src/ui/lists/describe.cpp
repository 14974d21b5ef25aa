/*
 * Registers the lists, scroll views, page strips and easing curves with the reflection registry,
 * under the names that scripts and templates use. DescribeLists is the entry, and each helper
 * before it handles one group, with base classes ahead of the classes derived from them. The
 * strings are an interface of their own: renaming a C++ member leaves its registered name alone,
 * while changing a string breaks whoever uses it. Each Names call lists the parameters of the
 * member just before it, so the two must move together.
 */
#include "ui/describe.h"

#include <functional>
#include <string>

#include "reflect/registry.h"
#include "ui/describe_hook.h"
#include "ui/lists/child_scroll_rect.h"
#include "ui/lists/easing.h"
#include "ui/lists/indicator_component.h"
#include "ui/lists/lobby_scroll_snap.h"
#include "ui/lists/lua_infinity_scroll.h"
#include "ui/lists/lua_scroll_rect.h"
#include "ui/lists/scroll_rect_synchronizer.h"

namespace rivelane {
namespace {

using reflect::Registry;
using reflect::WithParameters;

// Adds one family twice: as a class of its own, and as a static property on Easing that returns
// the type of that class. For the name "Cubic" these are the class Easing.Cubic and the property
// Cubic, so that a script can go from Easing to the family and on to the curve.
template <class Family>
void DescribeEasingFamily(Registry& registry, const std::string& name) {
  registry.Class<Family>("Easing." + name)
      .Function("In", Family::In)
      .Names("k")
      .Function("Out", Family::Out)
      .Names("k")
      .Function("InOut", Family::InOut)
      .Names("k");
  registry.Extend<Easing>().StaticProperty(
      name, []() -> const reflect::Type& { return reflect::TypeOf<Family>(); });
}

void DescribeEasing(Registry& registry) {
  registry.Class<Easing>("Easing")
      .Function("Linear", Easing::Linear)
      .Names("k")
      .Function("Lerp", Easing::Lerp)
      .Names("from, to, k");
  DescribeEasingFamily<Easing::Quadratic>(registry, "Quadratic");
  DescribeEasingFamily<Easing::Cubic>(registry, "Cubic");
  DescribeEasingFamily<Easing::Quartic>(registry, "Quartic");
  DescribeEasingFamily<Easing::Quintic>(registry, "Quintic");
  DescribeEasingFamily<Easing::Sinusoidal>(registry, "Sinusoidal");
  DescribeEasingFamily<Easing::Exponential>(registry, "Exponential");
  DescribeEasingFamily<Easing::Circular>(registry, "Circular");
  DescribeEasingFamily<Easing::Elastic>(registry, "Elastic");
  DescribeEasingFamily<Easing::Back>(registry, "Back");
  DescribeEasingFamily<Easing::Bounce>(registry, "Bounce");
}

void DescribeRecyclingLists(Registry& registry) {
  using List = RecyclingList;
  registry.Enum<List::Direction>(
      "RecyclingList.Direction",
      {{"Vertical", List::Direction::Vertical}, {"Horizontal", List::Direction::Horizontal}});
  // Select has two overloads, so &List::Select alone would be ambiguous. WithParameters picks each
  // one by its parameter types, and both go under one script name. CellDataCount has no setter,
  // since it follows the size of the typed list's data.
  registry.Class<List, Behaviour>("RecyclingList")
      .Field("scrollDirection", &List::scrollDirection)
      .Field("scrollReverse", &List::scrollReverse)
      .Field("cellObject", &List::cellObject)
      .Field("defaultCellSize", &List::defaultCellSize)
      .Field("spacing", &List::spacing)
      .Field("contentPadding", &List::contentPadding)
      .Field("activePadding", &List::activePadding)
      .Field("useCanvasGroup", &List::useCanvasGroup)
      .Property("Cells", &List::LiveCells)
      .Property("CellDataCount", &List::CellDataCount)
      .Property("ScrollRect", &List::GetScrollRect)
      .Property("ActiveHeadEdge", &List::ActiveHeadEdge)
      .Property("ActiveTailEdge", &List::ActiveTailEdge)
      .Method("GetOffset", &List::GetOffset)
      .Names("itemIndex")
      .Method("GetCellTransform", &List::GetCellTransform)
      .Names("index")
      .Method("Select", WithParameters<int>(&List::Select))
      .Names("itemIndex")
      .Method("Select", WithParameters<int, float>(&List::Select))
      .Names("itemIndex, time")
      .Method("GoTo", &List::GoTo)
      .Names("offset, time");
  // DataIndex is given no setter: the typed list looks up a cell's item with it, so a script that
  // changed it would make the cell show another item.
  registry.Class<RecycledCell, Behaviour>("RecycledCell")
      .Property("DataIndex", &RecycledCell::DataIndex);
}

// Scripts are handed each cell as what the list's template makes of it, a LuaInfinityScrollCell, so
// that their hooks can reach its Data.
auto CellHookSetter(LuaInfinityScroll::CellHook LuaInfinityScroll::*hook) {
  using Hook = std::function<void(LuaInfinityScrollCell&)>;
  return [hook](LuaInfinityScroll& self, const Hook& function) {
    // Cleared first, so that assigning an empty function removes the hook. Wrapped like the
    // others, an empty one would look set and throw std::bad_function_call when it was run.
    self.*hook = nullptr;
    if (!function) return;
    self.*hook = [function](InfinityScrollCell<LuaData>& cell) {
      // The cast is to a reference, so a cell of another class throws std::bad_cast here, before
      // the script's function sees it.
      function(dynamic_cast<LuaInfinityScrollCell&>(cell));
    };
  };
}

void DescribeScriptLists(Registry& registry) {
  registry.Class<LuaData>("LuaData").Record();

  using Base = InfinityScroll<LuaData>;
  // Assigning CellData goes through SetCellData, which starts over with new cells. If the reload
  // throws, the previous list is put back and the error goes on to the caller.
  registry.Class<Base, RecyclingList>("InfinityScroll_LuaData")
      .Property("CellData", &Base::GetCellData, &Base::SetCellData);

  using List = LuaInfinityScroll;
  // The three hooks that take a cell need CellHookSetter for its cast. GetCellSizeFunc takes an
  // index and OnScrolledFunc a position, so the plain Setter does for them. All five are
  // write-only: a script can replace a hook but not read it back.
  registry.Class<List, Base>("LuaInfinityScroll")
      .WriteOnly("OnCreatedCellFunc", CellHookSetter(&List::OnCreatedCellFunc))
      .Names("cell")
      .WriteOnly("PreUpdateCellFunc", CellHookSetter(&List::PreUpdateCellFunc))
      .Names("cell")
      .WriteOnly("UpdatedCellFunc", CellHookSetter(&List::UpdatedCellFunc))
      .Names("cell")
      .WriteOnly("GetCellSizeFunc", Setter(&List::GetCellSizeFunc))
      .Names("index")
      .WriteOnly("OnScrolledFunc", Setter(&List::OnScrolledFunc))
      .Names("position")
      .Method("UpdateItemCount", &List::UpdateItemCount)
      .Names("count")
      .Method("UpdateContentSize", &List::UpdateContentSize)
      .Method("Reload", &List::Reload);

  using Cell = LuaInfinityScrollCell;
  registry.Class<Base::Cell, RecycledCell>("InfinityScrollCell<LuaData>");
  // A script's call to UpdateContent does nothing, as the name is bound to an empty lambda and not
  // to the C++ member. An item reaches a cell through the list, which calls the member in its
  // content step.
  registry.Class<Cell, Base::Cell>("LuaInfinityScrollCell")
      .Property("Data", &Cell::Data)
      .Property("OnUpdate", &Cell::on_update)
      .Names("cell")
      .Method("UpdateContent", [](Cell& /*self*/, const Value& /*item*/) {})
      .Names("item");
}

// The pointer steps of each view are described with the engine's, and reach the most derived form.
void DescribeNestedViews(Registry& registry) {
  registry.Class<ChildScrollRectEvent, Behaviour>("ChildScrollRectEvent");
  // The base registered here is the plain view, not the NestedScrollRect template that stands
  // between the two in C++. The same holds for HomeChildScrollRect.
  registry.Class<ChildScrollRect, ScrollRect>("ChildScrollRect");
  registry.Class<SpeedControllScrollRect, ScrollRect>("SpeedControllScrollRect");
  registry.Class<HomeChildScrollRect, SpeedControllScrollRect>("HomeChildScrollRect")
      .Method("OnScrollValueChanged", &HomeChildScrollRect::OnScrollValueChanged)
      .Names("position");

  // This is registered as a Behaviour and not as a view, so its drag steps have to be listed here.
  registry.Class<ScrollRectSynchronizer, Behaviour>("ScrollRectSynchronizer")
      .Field("scrollRect", &ScrollRectSynchronizer::scrollRect)
      .Method("OnBeginDrag", &ScrollRectSynchronizer::OnBeginDrag)
      .Names("event")
      .Method("OnDrag", &ScrollRectSynchronizer::OnDrag)
      .Names("event")
      .Method("OnEndDrag", &ScrollRectSynchronizer::OnEndDrag)
      .Names("event");
}

void DescribeScriptedView(Registry& registry) {
  registry.Class<Delegates>("Bridge.Delegates");

  using View = LuaScrollRect;
  // The seven rebuild and layout steps appear twice, as a method to call and as a write-only
  // Override property that takes a script's function. StopMovement and the pointer steps have just
  // the Override here.
  registry.Class<View, ScrollRect>("Bridge.LuaScrollRect")
      .Property("Data", &View::Data)
      .Method("Rebuild", &View::Rebuild)
      .Names("phase")
      .Method("LayoutComplete", &View::LayoutComplete)
      .Method("GraphicUpdateComplete", &View::GraphicUpdateComplete)
      .Method("CalculateLayoutInputHorizontal", &View::CalculateLayoutInputHorizontal)
      .Method("CalculateLayoutInputVertical", &View::CalculateLayoutInputVertical)
      .Method("SetLayoutHorizontal", &View::SetLayoutHorizontal)
      .Method("SetLayoutVertical", &View::SetLayoutVertical)
      .WriteOnly("OverrideRebuild", Setter(&View::OverrideRebuild))
      .Names("phase")
      .WriteOnly("OverrideLayoutComplete", Setter(&View::OverrideLayoutComplete))
      .WriteOnly("OverrideGraphicUpdateComplete", Setter(&View::OverrideGraphicUpdateComplete))
      .WriteOnly("OverrideStopMovement", Setter(&View::OverrideStopMovement))
      .WriteOnly("OverrideOnScroll", Setter(&View::OverrideOnScroll))
      .Names("event")
      .WriteOnly("OverrideOnInitializePotentialDrag",
                 Setter(&View::OverrideOnInitializePotentialDrag))
      .Names("event")
      .WriteOnly("OverrideOnBeginDrag", Setter(&View::OverrideOnBeginDrag))
      .Names("event")
      .WriteOnly("OverrideOnEndDrag", Setter(&View::OverrideOnEndDrag))
      .Names("event")
      .WriteOnly("OverrideOnDrag", Setter(&View::OverrideOnDrag))
      .Names("event")
      .WriteOnly("OverrideCalculateLayoutInputHorizontal",
                 Setter(&View::OverrideCalculateLayoutInputHorizontal))
      .WriteOnly("OverrideCalculateLayoutInputVertical",
                 Setter(&View::OverrideCalculateLayoutInputVertical))
      .WriteOnly("OverrideSetLayoutHorizontal", Setter(&View::OverrideSetLayoutHorizontal))
      .WriteOnly("OverrideSetLayoutVertical", Setter(&View::OverrideSetLayoutVertical));
}

void DescribePages(Registry& registry) {
  // iItemWidth is more than a size for scripts to read: once the strip has moved that far,
  // OnEndDrag no longer treats the drag as a fast swipe.
  registry.Class<CashGameScrollSnap, PageSnapper>("CashGameScrollSnap")
      .Constant("iItemWidth", CashGameScrollSnap::iItemWidth)
      .Constant("iItemHeight", CashGameScrollSnap::iItemHeight)
      .Method("Refresh", &CashGameScrollSnap::Refresh)
      .Method("OnEndDrag", &CashGameScrollSnap::OnEndDrag)
      .Names("event");
  registry.Class<SitandGoScrollSnap, PageSnapper>("SitandGoScrollSnap")
      .Method("Refresh", &SitandGoScrollSnap::Refresh);

  using Indicator = IndicatorComponent;
  // These are template members, since the component's template wires its calls; the strings must
  // match the names used there.
  registry.Class<Indicator, Behaviour>("IndicatorComponent")
      .TemplateField("_scrollRect", &Indicator::_scrollRect)
      .TemplateField("_trHighlightDot", &Indicator::_trHighlightDot)
      .TemplateField("_trNormalDot", &Indicator::_trNormalDot)
      .TemplateMethod("OnInitialize", &Indicator::OnInitialize)
      .Names("iCount")
      .TemplateMethod("OnScrollRectChanged", &Indicator::OnScrollRectChanged)
      .Names("position")
      .TemplateMethod("GetHighlightIndex", &Indicator::GetHighlightIndex)
      .Names("fPos")
      .TemplateMethod("MoveHighlight", &Indicator::MoveHighlight)
      .Names("iIndex");
  registry.Class<EnhanceIndicatorComponent, Behaviour>("EnhanceIndicatorComponent")
      .TemplateField("_trHighlightDot", &EnhanceIndicatorComponent::_trHighlightDot);
}

}  // namespace

void DescribeLists(Registry& registry) {
  DescribeEasing(registry);
  DescribeRecyclingLists(registry);
  // This needs the entries for RecyclingList and RecycledCell, which the call before it makes.
  DescribeScriptLists(registry);
  DescribeNestedViews(registry);
  DescribeScriptedView(registry);
  DescribePages(registry);
}

}  // namespace rivelane
