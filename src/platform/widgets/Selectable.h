#pragma once
// Selectable: the base of the controls a player operates (buttons, toggles, input fields).
//
// IsInteractable() is true while the control's own interactable flag is on, the component is
// enabled and active in the hierarchy, and no active canvas group above it has interactable off.
// A non-interactable control still takes raycasts, so it blocks what lies beneath it. A selectable
// takes the press and the release of the pointer (so a press on it never goes to a handler further
// up), the cancel of a press on it, and knows whether it is held down.
//
// Its look follows its state (Transition::ColorTint, the default): Disabled while it is not
// interactable, else Pressed while held down, else Normal. The state's colour of `colors` times
// colorMultiplier becomes the tint of the target graphic (TargetGraphic, or the graphic on the
// control's own object when none is set), fading there over fadeDuration seconds of game time; on
// enable the tint is set at once, on disable it goes back to the normal colour at once.
// Transition::None leaves the tint alone. A subclass that overrides OnEnable, OnDisable or Update calls
// the base's first.
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/widgets/PointerEvents.h"

namespace platform::widgets {

class Graphic;

class Selectable : public engine::Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ICancelHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Pressed, Disabled };
  struct ColorBlock {
    engine::Color normalColor = engine::Color::White();
    engine::Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    engine::Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // seconds
  };

  Selectable();

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  // The graphic that shows the control (optional: the graphic on its own object otherwise).
  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);

  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition transition) { transition_ = transition; }
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors) { colors_ = colors; }
  // The state the control shows now.
  State CurrentState() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnCancel(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Graphic* TintTarget() const;
  engine::Color ColorOf(State state) const;
  // Starts the fade to the state's colour (at once when `instant`).
  void ShowState(State state, bool instant);

  bool interactable_ = true;
  bool pressed_ = false;
  engine::Ref<Graphic> targetGraphic_;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  State shown_ = State::Normal;
  engine::Color fadeFrom_ = engine::Color::White();
  engine::Color fadeTo_ = engine::Color::White();
  float fadeElapsed_ = 0.0f;
  bool fading_ = false;
};

}  // namespace platform::widgets
