/*
 * Tracks whether a control is held and tints a graphic to match its state. The pointer handlers
 * only set a flag; Update derives the state anew each frame, compares it with the one last shown
 * and starts a fade when they differ. Changes to interactability, its own or a group's, are
 * therefore picked up without any notification.
 */
#include "platform/widgets/Selectable.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"

namespace platform::widgets {

Selectable::Selectable() { EnsureRect(GetGameObject()); }

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(GetTransform());
}

void Selectable::SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

// Disabled hides a press but doesn't clear it: a control made interactable again while still held
// shows Pressed.
Selectable::State Selectable::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) { pressed_ = true; }
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Selectable::OnCancel(PointerEventData&) { pressed_ = false; }

Graphic* Selectable::TintTarget() const {
  if (Graphic* target = targetGraphic_.Get()) return target;
  return GetComponent<Graphic>();
}

engine::Color Selectable::ColorOf(State state) const {
  const engine::Color& c = state == State::Pressed    ? colors_.pressedColor
                           : state == State::Disabled ? colors_.disabledColor
                                                      : colors_.normalColor;
  const float m = colors_.colorMultiplier;
  // A multiplier above 1 saturates: 0.784 * 2 is cut to 1.
  return {std::clamp(c.r * m, 0.0f, 1.0f), std::clamp(c.g * m, 0.0f, 1.0f), std::clamp(c.b * m, 0.0f, 1.0f),
          std::clamp(c.a * m, 0.0f, 1.0f)};
}

void Selectable::ShowState(State state, bool instant) {
  // Recorded even when nothing is tinted, or Update would call this again every frame.
  shown_ = state;
  if (transition_ != Transition::ColorTint) return;
  Graphic* target = TintTarget();
  if (!target) return;
  fadeTo_ = ColorOf(state);
  if (instant || !(colors_.fadeDuration > 0.0f)) {
    target->SetTint(fadeTo_);
    fading_ = false;
    return;
  }
  // Starting from the tint on screen lets a fade that interrupts another continue without a jump.
  fadeFrom_ = target->Tint();
  fadeElapsed_ = 0.0f;
  fading_ = true;
}

void Selectable::OnEnable() { ShowState(CurrentState(), true); }

void Selectable::OnDisable() {
  pressed_ = false;
  // Normal is passed outright because CurrentState reports Disabled for a component that isn't
  // active and enabled.
  ShowState(State::Normal, true);
}

void Selectable::Update() {
  const State state = CurrentState();
  if (state != shown_) ShowState(state, false);
  if (!fading_) return;
  Graphic* target = TintTarget();
  if (!target) {
    fading_ = false;
    return;
  }
  // A fade begun above already advances in the same frame: with dt 0.02 and a duration of 0.1, its
  // first tint is 20% of the way.
  fadeElapsed_ += core::GetClock().DeltaTime();
  const float t = std::clamp(fadeElapsed_ / colors_.fadeDuration, 0.0f, 1.0f);
  target->SetTint(engine::Color::Lerp(fadeFrom_, fadeTo_, t));
  if (t >= 1.0f) fading_ = false;
}

}  // namespace platform::widgets
