/*
 * Passes the base button's onClick on to Click, subscribing in Awake and unsubscribing in
 * OnDestroy, each after the base step.
 */
#include "ui/components/NiceButton.h"

namespace game::ui {

void NiceButton::Awake() {
  Button::Awake();
  onClick.Add(this, &NiceButton::OnClick);
}

void NiceButton::OnDestroy() {
  Button::OnDestroy();
  onClick.Remove(this, &NiceButton::OnClick);
}

void NiceButton::OnClick() { Click.Raise(); }

}  // namespace game::ui
