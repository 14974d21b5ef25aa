/*
 * Registers the layout enums and classes under their "Engine." names, with the fields that can be
 * read and written by name. DescribeLayout is the entry point: enums first, then the base
 * controller, then the element, the groups and the fitter. Apart from Padding's four, which are
 * bound straight to members, the fields go through getters and setters, so a write by name takes
 * the same path as one from C++. The strings are what lookups match, so changing one breaks
 * whatever still uses the old name.
 */
#include "engine/describe.h"

#include "engine/layout/content_size_fitter.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/layout_group.h"
#include "engine/layout/layout_rebuild.h"
#include "engine/scene/transform.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;

void DescribeLayoutElement(Registry& registry) {
  // Each row is one field: its name, its axis (0 for widths, 1 for heights) and a pointer to the
  // member of LayoutSize that it exposes. The loop below builds the accessors from these, so a
  // further field of this kind takes only a row.
  constexpr struct {
    std::string_view name;
    int axis;
    float LayoutSize::*measure;
  } kWishes[] = {
      {"minWidth", 0, &LayoutSize::min},
      {"minHeight", 1, &LayoutSize::min},
      {"preferredWidth", 0, &LayoutSize::preferred},
      {"preferredHeight", 1, &LayoutSize::preferred},
      {"flexibleWidth", 0, &LayoutSize::flexible},
      {"flexibleHeight", 1, &LayoutSize::flexible},
  };

  auto element = registry.Class<LayoutElement, Behaviour>("Engine.LayoutElement");
  element.Field("ignoreLayout", &LayoutElement::IgnoresLayout, &LayoutElement::SetIgnoresLayout);
  for (const auto& wish : kWishes) {
    // The lambdas copy the row instead of referring to it, because they are called after this
    // function has returned and its local table is gone.
    element.Field(
        wish.name,
        [wish](const LayoutElement& self) { return self.GetLayoutSize(wish.axis).*wish.measure; },
        [wish](LayoutElement& self, float value) {
          // The element takes a whole LayoutSize per axis, so the other two measures are read
          // first and written back unchanged. With a vertical min of 10 and flexible of 1, setting
          // preferredHeight to 40 stores 10, 40 and 1.
          LayoutSize size = self.GetLayoutSize(wish.axis);
          size.*wish.measure = value;
          self.SetLayoutSize(wish.axis, size);
        });
  }
}

void DescribeLayoutGroups(Registry& registry) {
  registry.Class<Padding>("Engine.Padding")
      .Record()
      .Field("left", &Padding::left)
      .Field("right", &Padding::right)
      .Field("top", &Padding::top)
      .Field("bottom", &Padding::bottom);

  using Group = LayoutGroup;
  registry.Class<Group, LayoutController>("Engine.LayoutGroup")
      .Field("padding", &Group::GetPadding, &Group::SetPadding)
      .Field("spacing", &Group::GetSpacing, &Group::SetSpacing)
      .Field("childAlignment", &Group::GetChildAlignment, &Group::SetChildAlignment)
      .Field("childControlWidth", &Group::ControlsChildWidth, &Group::SetControlsChildWidth)
      .Field("childControlHeight", &Group::ControlsChildHeight, &Group::SetControlsChildHeight)
      .Field("childExpandWidth", &Group::ExpandsChildWidth, &Group::SetExpandsChildWidth)
      .Field("childExpandHeight", &Group::ExpandsChildHeight, &Group::SetExpandsChildHeight);
  // These two add no fields of their own; what can be set on them is what their base describes
  // above.
  registry.Class<HorizontalLayoutGroup, Group>("Engine.HorizontalLayoutGroup");
  registry.Class<VerticalLayoutGroup, Group>("Engine.VerticalLayoutGroup");
}

}  // namespace

void DescribeLayout(Registry& registry) {
  // A wired call may give one of these names as its argument; AsArgumentOf turns it into the
  // number.
  registry.Enum<Alignment>("Engine.Alignment", {{"UpperLeft", Alignment::UpperLeft},
                                                {"UpperCenter", Alignment::UpperCenter},
                                                {"UpperRight", Alignment::UpperRight},
                                                {"MiddleLeft", Alignment::MiddleLeft},
                                                {"MiddleCenter", Alignment::MiddleCenter},
                                                {"MiddleRight", Alignment::MiddleRight},
                                                {"LowerLeft", Alignment::LowerLeft},
                                                {"LowerCenter", Alignment::LowerCenter},
                                                {"LowerRight", Alignment::LowerRight}});
  registry.Enum<CanvasUpdate>("Engine.CanvasUpdate", {{"Prelayout", CanvasUpdate::Prelayout},
                                                      {"Layout", CanvasUpdate::Layout},
                                                      {"PostLayout", CanvasUpdate::PostLayout},
                                                      {"PreRender", CanvasUpdate::PreRender}});
  registry.Enum<FitMode>("Engine.FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                            {"MinSize", FitMode::MinSize},
                                            {"PreferredSize", FitMode::PreferredSize}});

  registry.Class<LayoutRebuild>("Engine.LayoutRebuild")
      .Function("Immediately", LayoutRebuild::Immediately)
      .Names("root");
  registry.Class<LayoutController, Behaviour>("Engine.LayoutController");
  DescribeLayoutElement(registry);
  DescribeLayoutGroups(registry);

  using Fitter = ContentSizeFitter;
  registry.Class<Fitter, LayoutController>("Engine.ContentSizeFitter")
      .Field("horizontalFit", &Fitter::GetHorizontalFit, &Fitter::SetHorizontalFit)
      .Field("verticalFit", &Fitter::GetVerticalFit, &Fitter::SetVerticalFit);
}

}  // namespace rivelane
