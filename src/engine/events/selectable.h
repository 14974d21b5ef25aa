// The base of the controls. It knows whether it can be used, and tints a graphic to show its state.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/events/pointer_event.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerExitHandler,
                   public PointerEnterHandler {
 public:
  // Its own flag.
  bool GetInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);

  // Whether it is active and enabled, and its flag and the canvas groups let it be used.
  bool IsInteractable() const;

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  // It looks pressed only while the pointer that holds it is over it.
  void OnPointerExit(const PointerEventData& event) override;
  void OnPointerEnter(const PointerEventData& event) override;

  Ref<Graphic> targetGraphic;  // None is the one on its own object.
  // They multiply the graphic's colour, so white changes nothing.
  Color pressedColor{0.78F, 0.78F, 0.78F, 1};
  Color disabledColor{0.78F, 0.78F, 0.78F, 0.5F};

 protected:
  // An override calls these too.
  void OnEnable() override { ShowState(); }
  void OnDisable() override;

 private:
  void ShowState();

  bool interactable_ = true;
  bool pressed_ = false;
  bool pointer_over_ = false;
  Ref<Graphic> tinted_;
};

}  // namespace rivelane
