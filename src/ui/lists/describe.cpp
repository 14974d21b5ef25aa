#include "ui/describe.h"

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

template <class Family>
void DescribeEasingFamily(Registry& registry, const std::string& name) {
  registry.Class<Family>("Easing." + name)
      .Function("In", Family::In)
      .Function("Out", Family::Out)
      .Function("InOut", Family::InOut);
  registry.Extend<Easing>().StaticProperty(
      name, []() -> const reflect::Type& { return reflect::TypeOf<Family>(); });
}

void DescribeEasing(Registry& registry) {
  registry.Class<Easing>("Easing")
      .Function("Linear", Easing::Linear)
      .Function("Lerp", Easing::Lerp);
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
      .Method("GetCellTransform", &List::GetCellTransform)
      .Method("Select", WithParameters<int>(&List::Select))
      .Method("Select", WithParameters<int, float>(&List::Select))
      .Method("GoTo", &List::GoTo);
  registry.Class<RecycledCell, Behaviour>("RecycledCell")
      .Property("DataIndex", &RecycledCell::DataIndex);
}

void DescribeScriptLists(Registry& registry) {
  registry.Class<LuaData>("LuaData").Record();

  using Base = InfinityScroll<LuaData>;
  registry.Class<Base, RecyclingList>("InfinityScroll_LuaData")
      .Property("CellData", &Base::GetCellData, &Base::SetCellData);

  using List = LuaInfinityScroll;
  registry.Class<List, Base>("LuaInfinityScroll")
      .WriteOnly("OnCreatedCellFunc", Setter(&List::OnCreatedCellFunc))
      .WriteOnly("PreUpdateCellFunc", Setter(&List::PreUpdateCellFunc))
      .WriteOnly("UpdatedCellFunc", Setter(&List::UpdatedCellFunc))
      .WriteOnly("GetCellSizeFunc", Setter(&List::GetCellSizeFunc))
      .WriteOnly("OnScrolledFunc", Setter(&List::OnScrolledFunc))
      .Method("UpdateItemCount", &List::UpdateItemCount)
      .Method("UpdateContentSize", &List::UpdateContentSize)
      .Method("Reload", &List::Reload);

  using Cell = LuaInfinityScrollCell;
  registry.Class<Base::Cell, RecycledCell>("InfinityScrollCell<LuaData>");
  registry.Class<Cell, Base::Cell>("LuaInfinityScrollCell")
      .Property("Data", &Cell::Data)
      .Property("OnUpdate", &Cell::on_update)
      .Method("UpdateContent", [](Cell& /*self*/, const Value& /*item*/) {});
}

// The pointer steps of each view are described with the engine's, and reach the most derived form.
void DescribeNestedViews(Registry& registry) {
  registry.Class<ChildScrollRectEvent, Behaviour>("ChildScrollRectEvent");
  registry.Class<ChildScrollRect, ScrollRect>("ChildScrollRect");
  registry.Class<SpeedControllScrollRect, ScrollRect>("SpeedControllScrollRect");
  registry.Class<HomeChildScrollRect, SpeedControllScrollRect>("HomeChildScrollRect")
      .Method("OnScrollValueChanged", &HomeChildScrollRect::OnScrollValueChanged);

  registry.Class<ScrollRectSynchronizer, Behaviour>("ScrollRectSynchronizer")
      .Field("scrollRect", &ScrollRectSynchronizer::scrollRect)
      .Method("OnBeginDrag", &ScrollRectSynchronizer::OnBeginDrag)
      .Method("OnDrag", &ScrollRectSynchronizer::OnDrag)
      .Method("OnEndDrag", &ScrollRectSynchronizer::OnEndDrag);
}

void DescribeScriptedView(Registry& registry) {
  registry.Class<Delegates>("Bridge.Delegates");

  using View = LuaScrollRect;
  registry.Class<View, ScrollRect>("Bridge.LuaScrollRect")
      .Property("Data", &View::Data)
      .Method("Rebuild", &View::Rebuild)
      .Method("LayoutComplete", &View::LayoutComplete)
      .Method("GraphicUpdateComplete", &View::GraphicUpdateComplete)
      .Method("CalculateLayoutInputHorizontal", &View::CalculateLayoutInputHorizontal)
      .Method("CalculateLayoutInputVertical", &View::CalculateLayoutInputVertical)
      .Method("SetLayoutHorizontal", &View::SetLayoutHorizontal)
      .Method("SetLayoutVertical", &View::SetLayoutVertical)
      .WriteOnly("OverrideRebuild", Setter(&View::OverrideRebuild))
      .WriteOnly("OverrideLayoutComplete", Setter(&View::OverrideLayoutComplete))
      .WriteOnly("OverrideGraphicUpdateComplete", Setter(&View::OverrideGraphicUpdateComplete))
      .WriteOnly("OverrideStopMovement", Setter(&View::OverrideStopMovement))
      .WriteOnly("OverrideOnScroll", Setter(&View::OverrideOnScroll))
      .WriteOnly("OverrideOnInitializePotentialDrag",
                 Setter(&View::OverrideOnInitializePotentialDrag))
      .WriteOnly("OverrideOnBeginDrag", Setter(&View::OverrideOnBeginDrag))
      .WriteOnly("OverrideOnEndDrag", Setter(&View::OverrideOnEndDrag))
      .WriteOnly("OverrideOnDrag", Setter(&View::OverrideOnDrag))
      .WriteOnly("OverrideCalculateLayoutInputHorizontal",
                 Setter(&View::OverrideCalculateLayoutInputHorizontal))
      .WriteOnly("OverrideCalculateLayoutInputVertical",
                 Setter(&View::OverrideCalculateLayoutInputVertical))
      .WriteOnly("OverrideSetLayoutHorizontal", Setter(&View::OverrideSetLayoutHorizontal))
      .WriteOnly("OverrideSetLayoutVertical", Setter(&View::OverrideSetLayoutVertical));
}

void DescribePages(Registry& registry) {
  registry.Class<CashGameScrollSnap, PageSnapper>("CashGameScrollSnap")
      .Constant("iItemWidth", CashGameScrollSnap::iItemWidth)
      .Constant("iItemHeight", CashGameScrollSnap::iItemHeight)
      .Method("Refresh", &CashGameScrollSnap::Refresh)
      .Method("OnEndDrag", &CashGameScrollSnap::OnEndDrag);
  registry.Class<SitandGoScrollSnap, PageSnapper>("SitandGoScrollSnap")
      .Method("Refresh", &SitandGoScrollSnap::Refresh);

  using Indicator = IndicatorComponent;
  registry.Class<Indicator, Behaviour>("IndicatorComponent")
      .TemplateField("_scrollRect", &Indicator::_scrollRect)
      .TemplateField("_trHighlightDot", &Indicator::_trHighlightDot)
      .TemplateField("_trNormalDot", &Indicator::_trNormalDot)
      .TemplateMethod("OnInitialize", &Indicator::OnInitialize)
      .TemplateMethod("OnScrollRectChanged", &Indicator::OnScrollRectChanged)
      .TemplateMethod("GetHighlightIndex", &Indicator::GetHighlightIndex)
      .TemplateMethod("MoveHighlight", &Indicator::MoveHighlight);
  registry.Class<EnhanceIndicatorComponent, Behaviour>("EnhanceIndicatorComponent")
      .TemplateField("_trHighlightDot", &EnhanceIndicatorComponent::_trHighlightDot);
}

}  // namespace

void DescribeLists(Registry& registry) {
  DescribeEasing(registry);
  DescribeRecyclingLists(registry);
  DescribeScriptLists(registry);
  DescribeNestedViews(registry);
  DescribeScriptedView(registry);
  DescribePages(registry);
}

}  // namespace rivelane
