// What the scroll views that lie inside others share: a drag across their own axis is handed to the
// enclosing objects, and an observer beside them is told of the rest.
#pragma once

#include <utility>

#include "engine/events/event_system.h"
#include "engine/events/scroll_rect.h"

namespace rivelane {

// The observer. It does nothing; a template can carry a class derived from it.
class ChildScrollRectEvent : public Behaviour {
 public:
  virtual void OnInitializePotentialDrag(const PointerEventData&, ScrollRect&) {}
  virtual void OnBeginDrag(const PointerEventData&, ScrollRect&) {}
  virtual void OnDrag(const PointerEventData&, ScrollRect&) {}
  virtual void OnEndDrag(const PointerEventData&, ScrollRect&) {}
  virtual void OnVScrollValueChanged(float /*fScrollPos*/, ScrollRect&) {}
  virtual void OnHScrollValueChanged(float /*fScrollPos*/, ScrollRect&) {}
};

// Which of the enclosing objects' handlers get what is handed up.
enum class Reach { Nearest, All };

template <class View, Reach kReach>
class NestedScrollRect : public View {
 public:
  void OnInitializePotentialDrag(const PointerEventData& event) override {
    HandUp(&PotentialDragHandler::OnInitializePotentialDrag, event);
    View::OnInitializePotentialDrag(event);
    if (_eventComponent) _eventComponent->OnInitializePotentialDrag(event, *this);
  }

  void OnBeginDrag(const PointerEventData& event) override {
    const Vector2 step = glm::abs(event.delta);
    _routeToParent = (!this->horizontal && step.x > step.y) || (!this->vertical && step.x < step.y);
    if (_routeToParent) return HandUp(&BeginDragHandler::OnBeginDrag, event);
    View::OnBeginDrag(event);
    if (_eventComponent) _eventComponent->OnBeginDrag(event, *this);
  }

  void OnDrag(const PointerEventData& event) override {
    if (_routeToParent) return HandUp(&DragHandler::OnDrag, event);
    View::OnDrag(event);
    if (_eventComponent) _eventComponent->OnDrag(event, *this);
  }

  void OnEndDrag(const PointerEventData& event) override {
    if (std::exchange(_routeToParent, false)) return HandUp(&EndDragHandler::OnEndDrag, event);
    View::OnEndDrag(event);
    if (_eventComponent) _eventComponent->OnEndDrag(event, *this);
  }

  void OnScrollValueChanged(Vector2 /*position*/) {
    const auto changed = [this](int axis, float& reported) {
      if (!_eventComponent || !this->IsAlive()) return false;
      const float position = this->GetNormalizedPosition()[axis];
      return std::exchange(reported, position) != position;
    };
    if (this->vertical && changed(1, _fVPos)) _eventComponent->OnVScrollValueChanged(_fVPos, *this);
    if (this->horizontal && changed(0, _fHPos)) {
      _eventComponent->OnHScrollValueChanged(_fHPos, *this);
    }
  }

 protected:
  NestedScrollRect() = default;

  bool RoutesToParent() const { return _routeToParent; }

 private:
  void OnStart() override {
    _eventComponent = this->template GetComponent<ChildScrollRectEvent>();
    this->onValueChanged.AddListener(*this, [this](Vector2 to) { OnScrollValueChanged(to); });
    if (!this->content) return;
    _fVPos = this->GetVerticalNormalizedPosition();
    _fHPos = this->GetHorizontalNormalizedPosition();
  }

  template <class Handler>
  void HandUp(PointerStep<Handler> step, const PointerEventData& event) {
    Ref<Transform> level = this->GetTransform().GetParent();
    for (; level; level = level ? level->GetParent() : nullptr) {
      for (const auto& handler : EventSystem::HandlersOn<Handler>(level->GetGameObject())) {
        EventSystem::SendTo(handler, step, event);
        if (kReach == Reach::Nearest) return;
      }
    }
  }

  Ref<ChildScrollRectEvent> _eventComponent;
  bool _routeToParent = false;
  // The normalized positions that the observer was last told.
  float _fVPos = 0;
  float _fHPos = 0;
};

}  // namespace rivelane
