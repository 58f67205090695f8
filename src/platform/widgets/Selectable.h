#pragma once
// Selectable: the base of the controls a player operates (buttons, toggles, input fields).
//
// IsInteractable() is true while the control's own interactable flag is on, the component is
// enabled and active in the hierarchy, and no active canvas group above it has interactable off.
// A non-interactable control still takes raycasts, so it blocks what lies beneath it. A selectable
// takes the press and the release of the pointer (so a press on it never goes to a handler further
// up), the cancel of a press on it, and knows whether it is held down.
#include "platform/engine/Component.h"
#include "platform/widgets/PointerEvents.h"

namespace platform::widgets {

class Graphic;

class Selectable : public engine::Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ICancelHandler {
 public:
  Selectable();

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  // The graphic that shows the control (optional; for the game's own use).
  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnCancel(PointerEventData& eventData) override;

 protected:
  void OnDisable() override { pressed_ = false; }

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  engine::Ref<Graphic> targetGraphic_;
};

}  // namespace platform::widgets
