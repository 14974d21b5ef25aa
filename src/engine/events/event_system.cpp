#include "engine/events/event_system.h"

#include <map>
#include <utility>

#include "base/immortal.h"
#include "engine/canvas/scene_drawing.h"
#include "engine/drawing/screen.h"

namespace rivelane {
namespace {

Ref<GameObject> ObjectAt(Vector2 screen_point) {
  const Ref<Graphic> hit = Raycast(screen_point);
  return hit ? &hit->GetGameObject() : nullptr;
}

// Whether it is `ancestor` or lies below it.
bool IsWithin(const Ref<GameObject>& object, const Ref<GameObject>& ancestor) {
  if (!object || object == ancestor) return static_cast<bool>(object);
  const Ref<Transform> parent = object->GetTransform().GetParent();
  return parent && IsWithin(&parent->GetGameObject(), ancestor);
}

// One button, from going down to coming up.
class Gesture {
 public:
  explicit Gesture(const InputEvent& down)
      : event_{.button = down.button,
               .position = down.position,
               .pressPosition = down.position,
               .pressObject = ObjectAt(down.position)},
        pressed_(EventSystem::FindHandler<PointerDownHandler>(event_.pressObject)),
        clickable_(EventSystem::FindHandler<PointerClickHandler>(event_.pressObject)),
        draggable_(EventSystem::FindHandler<DragHandler>(event_.pressObject)) {
    if (!pressed_) pressed_ = clickable_;
  }

  void Press() {
    EventSystem::Send(pressed_, &PointerDownHandler::OnPointerDown, event_);
    EventSystem::Send(draggable_, &PotentialDragHandler::OnInitializePotentialDrag, event_);
  }

  void MoveTo(Vector2 position) {
    if (position == event_.position) return;
    event_.delta = position - std::exchange(event_.position, position);
    if (draggable_ && !event_.dragging &&
        glm::distance(position, event_.pressPosition) >= EventSystem::kDragThreshold) {
      BeginDrag();
    }
    if (event_.dragging) EventSystem::Send(draggable_, &DragHandler::OnDrag, event_);
    if (pressed_) FollowOver();
  }

  void Release() {
    // Judged by what the player sees, before a handler changes that.
    if (clickable_ != EventSystem::FindHandler<PointerClickHandler>(ObjectAt(event_.position))) {
      clickable_ = nullptr;
    }
    Finish();
  }

  void Abandon() {
    clickable_ = nullptr;
    Finish();
  }

  // Points count from the bottom edge, which a resize moves by `rise` pixels.
  void FollowResize(float rise) {
    event_.position.y += rise;
    event_.pressPosition.y += rise;
  }

 private:
  void BeginDrag() {
    event_.dragging = true;
    EventSystem::Send(draggable_, &BeginDragHandler::OnBeginDrag, event_);
    // A button in a list that begins to scroll lets go, and will not be clicked.
    if (clickable_ != draggable_) clickable_ = nullptr;
    if (pressed_ != draggable_) LetGo();
  }

  // The one that took the press hears whether the pointer is still over it.
  void FollowOver() {
    const bool over = IsWithin(ObjectAt(event_.position), pressed_);
    if (over == std::exchange(over_, over)) return;
    if (over) {
      EventSystem::Send(pressed_, &PointerEnterHandler::OnPointerEnter, event_);
    } else {
      EventSystem::Send(pressed_, &PointerExitHandler::OnPointerExit, event_);
    }
  }

  void LetGo() {
    EventSystem::Send(std::exchange(pressed_, nullptr), &PointerUpHandler::OnPointerUp, event_);
  }

  void Finish() {
    LetGo();
    EventSystem::Send(clickable_, &PointerClickHandler::OnPointerClick, event_);
    if (event_.dragging) EventSystem::Send(draggable_, &EndDragHandler::OnEndDrag, event_);
  }

  PointerEventData event_;
  Ref<GameObject> pressed_;
  Ref<GameObject> clickable_;
  Ref<GameObject> draggable_;
  bool over_ = true;
};

using Gestures = std::map<PointerButton, Gesture>;

struct Pointers {
  Gestures gestures;
  int screen_height = Screen::Height();
};

void Dispatch(const InputEvent& input, Gestures& gestures) {
  switch (input.kind) {
    case InputEvent::Kind::PointerDown:
      // A window that loses the focus may never hear that the button came up.
      if (auto earlier = gestures.extract(input.button)) earlier.mapped().Abandon();
      gestures.emplace(input.button, Gesture(input)).first->second.Press();
      break;
    case InputEvent::Kind::PointerMove:
      for (auto& [button, gesture] : gestures) gesture.MoveTo(input.position);
      break;
    case InputEvent::Kind::PointerUp:
      if (auto ending = gestures.extract(input.button)) {
        ending.mapped().MoveTo(input.position);
        ending.mapped().Release();
      }
      break;
    case InputEvent::Kind::PointerCancel:
      for (auto& [button, gesture] : std::exchange(gestures, {})) gesture.Abandon();
      break;
    case InputEvent::Kind::Scroll:
      EventSystem::Send(EventSystem::FindHandler<ScrollHandler>(ObjectAt(input.position)),
                        &ScrollHandler::OnScroll,
                        {.position = input.position, .scrollDelta = input.scroll});
      break;
    case InputEvent::Kind::BackKey: break;
  }
}

}  // namespace

void EventSystem::DispatchInput() {
  Pointers& pointers = Immortal<Pointers>();
  // A window keeps its top left corner when it is resized, and so does a finger held on it.
  const int height = Screen::Height();
  if (const int rise = height - std::exchange(pointers.screen_height, height); rise != 0) {
    for (auto& [button, gesture] : pointers.gestures)
      gesture.FollowResize(static_cast<float>(rise));
  }

  const std::span<const InputEvent> inputs = Input::Events();
  const auto is_move = [&](std::size_t index) {
    return index < inputs.size() && inputs[index].kind == InputEvent::Kind::PointerMove;
  };
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    // A mouse reports many times a frame, in steps too small to tell a direction by.
    if (is_move(i) && is_move(i + 1)) continue;
    Dispatch(inputs[i], pointers.gestures);
  }
}

}  // namespace rivelane
