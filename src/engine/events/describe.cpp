/*
 * Registers the event and control classes by name, so that they can be used through the registry
 * without their C++ types. Four helpers cover listeners, pointer events, controls and scroll
 * views, and DescribeEvents runs them in that order. A class is registered first, with its fields,
 * properties and methods, and its events are then added by DescribeEvent. The strings are the
 * names that users of the registry depend on, and they stay the same if a C++ member is renamed.
 */
#include "engine/describe.h"

#include "base/errors.h"
#include "engine/events/button.h"
#include "engine/events/describe_event.h"
#include "engine/events/event_relay.h"
#include "engine/events/page_snapper.h"
#include "engine/events/scroll_rect.h"
#include "engine/events/slider.h"
#include "engine/events/toggle.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;

// Listeners from outside C++ are wrapped in a closure that shares ownership of the function, so it
// lives at least as long as its place in the list. Whatever the function returns is dropped.
// Removal goes by the id that adding returned, not by the function, so a caller who means to
// remove a listener has to keep the id.
void DescribeListeners(Registry& registry) {
  using Id = ListenerList::Listeners::Id;
  registry.Class<ListenerList>("Engine.Event")
      .Method("AddListener",
              [](ListenerList& self, const Shared<reflect::Function>& listener) {
                // Refused here, at the caller's own line, because the closure calls the function
                // unchecked when the event is raised.
                if (!listener) throw ArgumentError("a listener must be a function");
                return self.listeners.Add(
                    [listener](std::span<const Value> arguments) { listener->Call(arguments); });
              })
      .Names("listener")
      .Method("RemoveListener", [](ListenerList& self, Id id) { self.listeners.Remove(id); })
      .Names("id")
      .Method("RemoveAllListeners", [](ListenerList& self) { self.listeners.Clear(); })
      .Method("Invoke", [](ListenerList& self, reflect::Rest arguments) { self.Raise(arguments); });

  // Its members are registered as template fields only, unlike those of PointerEventData below,
  // which are ordinary fields.
  registry.Class<Wiring>("Engine.Wiring")
      .Record()
      .TemplateField("target", &Wiring::target)
      .TemplateField("component", &Wiring::component)
      .TemplateField("method", &Wiring::method)
      .TemplateField("argument", &Wiring::argument);
}

void DescribePointerEvents(Registry& registry) {
  registry.Enum<PointerButton>("Engine.PointerButton", {{"Primary", PointerButton::Primary},
                                                        {"Secondary", PointerButton::Secondary},
                                                        {"Middle", PointerButton::Middle}});
  // The constructor without arguments lets one be made through the registry, for instance to hand
  // to the scroll handlers, which take an event.
  registry.Class<PointerEventData>("Engine.PointerEventData")
      .Record()
      .Constructor<>()
      .Field("button", &PointerEventData::button)
      .Field("position", &PointerEventData::position)
      .Field("delta", &PointerEventData::delta)
      .Field("pressPosition", &PointerEventData::pressPosition)
      .Field("scrollDelta", &PointerEventData::scrollDelta)
      .Field("pressObject", &PointerEventData::pressObject)
      .Field("dragging", &PointerEventData::dragging);

  using enum EventTriggerType;
  // The nine names match the nine events of the relay below, as Drag does onDrag. A new kind needs
  // a row in both places.
  registry.Enum<EventTriggerType>("Engine.EventTriggerType",
                                  {{"PointerDown", PointerDown},
                                   {"PointerUp", PointerUp},
                                   {"PointerClick", PointerClick},
                                   {"InitializePotentialDrag", InitializePotentialDrag},
                                   {"BeginDrag", BeginDrag},
                                   {"Drag", Drag},
                                   {"EndDrag", EndDrag},
                                   {"Scroll", Scroll},
                                   {"Submit", Submit}});

  // The registered name differs from the C++ one: whoever looks the class up must ask for
  // EventTrigger, not EventRelay.
  registry.Class<EventRelay, Behaviour>("Engine.EventTrigger");
  // No class is named here. The type of the member pointer tells DescribeEvent which class the
  // event belongs to.
  DescribeEvent(registry, "onPointerDown", &EventRelay::onPointerDown);
  DescribeEvent(registry, "onPointerUp", &EventRelay::onPointerUp);
  DescribeEvent(registry, "onPointerClick", &EventRelay::onPointerClick);
  DescribeEvent(registry, "onInitializePotentialDrag", &EventRelay::onInitializePotentialDrag);
  DescribeEvent(registry, "onBeginDrag", &EventRelay::onBeginDrag);
  DescribeEvent(registry, "onDrag", &EventRelay::onDrag);
  DescribeEvent(registry, "onEndDrag", &EventRelay::onEndDrag);
  DescribeEvent(registry, "onScroll", &EventRelay::onScroll);
  DescribeEvent(registry, "onSubmit", &EventRelay::onSubmit);
}

void DescribeControls(Registry& registry) {
  // Two things with similar names: `interactable` reads and writes through its own getter and
  // setter, while IsInteractable is the question that Button::Press asks before it raises its
  // event. Button and Toggle name this class as their base, so it is registered before them.
  registry.Class<Selectable, Behaviour>("Engine.Selectable")
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor)
      .Field("interactable", &Selectable::GetInteractable, &Selectable::SetInteractable)
      .Method("IsInteractable", &Selectable::IsInteractable);

  // OnClick is the message by which other components press it.
  registry.Class<Button, Selectable>("Engine.Button").TemplateMethod("OnClick", &Button::Press);
  // Differs from the OnClick above only in its first letter. OnClick goes through Press, which
  // does nothing while the button cannot be used; raising this event directly passes that check
  // by.
  DescribeEvent(registry, "onClick", &Button::onClick);

  // The name isOn is registered twice, with different setters. Setting the property goes through
  // SetIsOn, whereas a value from a template goes through SetIsOnWithoutNotify, so that filling in
  // the initial state does not take the notifying way.
  registry.Class<Toggle, Selectable>("Engine.Toggle")
      .Field("graphic", &Toggle::graphic)
      .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn)
      .TemplateField("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify)
      .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify)
      .Names("on");
  DescribeEvent(registry, "onValueChanged", &Toggle::onValueChanged);

  // Derives from Behaviour and not from Selectable, so it has no `interactable` and no pressed or
  // disabled colour. The normalized value has a getter alone and cannot be set; to move the
  // slider, set `value`.
  registry.Class<Slider, Behaviour>("Engine.Slider")
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("value", &Slider::value)
      .Field("fillRect", &Slider::fillRect)
      .Property("normalizedValue", &Slider::GetNormalizedValue);
}

void DescribeScrollViews(Registry& registry) {
  registry.Enum<MovementType>("Engine.MovementType", {{"Unrestricted", MovementType::Unrestricted},
                                                      {"Elastic", MovementType::Elastic},
                                                      {"Clamped", MovementType::Clamped}});
  // Velocity and the normalized positions go through accessors, the rest of the settings straight
  // to the members. The position can be set whole or along one axis. The five handlers are
  // registered as methods so that another component can pass on an event that it received in place
  // of the scroll view.
  registry.Class<ScrollRect, Behaviour>("Engine.ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .Property("velocity", &ScrollRect::GetVelocity, &ScrollRect::SetVelocity)
      .Property("normalizedPosition", &ScrollRect::GetNormalizedPosition,
                &ScrollRect::SetNormalizedPosition)
      .Property("horizontalNormalizedPosition", &ScrollRect::GetHorizontalNormalizedPosition,
                &ScrollRect::SetHorizontalNormalizedPosition)
      .Property("verticalNormalizedPosition", &ScrollRect::GetVerticalNormalizedPosition,
                &ScrollRect::SetVerticalNormalizedPosition)
      .Method("StopMovement", &ScrollRect::StopMovement)
      .Method("OnScroll", &ScrollRect::OnScroll)
      .Names("event")
      .Method("OnInitializePotentialDrag", &ScrollRect::OnInitializePotentialDrag)
      .Names("event")
      .Method("OnBeginDrag", &ScrollRect::OnBeginDrag)
      .Names("event")
      .Method("OnDrag", &ScrollRect::OnDrag)
      .Names("event")
      .Method("OnEndDrag", &ScrollRect::OnEndDrag)
      .Names("event");
  DescribeEvent(registry, "onValueChanged", &ScrollRect::onValueChanged);

  // The page count, page width and current page can only be read. To change the page, call
  // GoToPage, NextPage or PreviousPage. The two buttons are template fields, so they are not
  // registered as ordinary fields like the settings above them.
  registry.Class<PageSnapper, Behaviour>("Engine.PageSnapper")
      .Field("startingPage", &PageSnapper::startingPage)
      .Field("pageStep", &PageSnapper::pageStep)
      .Field("childAnchorPoint", &PageSnapper::childAnchorPoint)
      .Field("transitionSpeed", &PageSnapper::transitionSpeed)
      .Field("useFastSwipe", &PageSnapper::useFastSwipe)
      .TemplateField("previousButton", &PageSnapper::previousButton)
      .TemplateField("nextButton", &PageSnapper::nextButton)
      .Property("pageCount", &PageSnapper::PageCount)
      .Property("pageWidth", &PageSnapper::PageWidth)
      .Property("currentPage", &PageSnapper::CurrentPage)
      .Method("AddPage", &PageSnapper::AddPage)
      .Names("page")
      .Method("GoToPage", &PageSnapper::GoToPage)
      .Names("page")
      .Method("NextPage", &PageSnapper::NextPage)
      .Method("PreviousPage", &PageSnapper::PreviousPage);
  DescribeEvent(registry, "onPageChanged", &PageSnapper::onPageChanged);
}

}  // namespace

// The listener list comes first, ahead of the classes whose events are described with it. Keep a
// new class after its base, and its events after the class itself, as the helpers do.
void DescribeEvents(Registry& registry) {
  DescribeListeners(registry);
  DescribePointerEvents(registry);
  DescribeControls(registry);
  DescribeScrollViews(registry);
}

}  // namespace rivelane
