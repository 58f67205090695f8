/*
 * Turns pointer events on the button into start and stop pairs while passing drags on to the list.
 * isHolding records an announced start, and isHoldPaused records that a drag off the button has
 * already announced the stop.
 */
#include "gameplay/buildbutton/ButtonEventsProvider.h"

#include "foundation/Signals.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollRect.h"

namespace game::gameplay {

using platform::widgets::PointerEventData;

void ButtonEventsProvider::Awake() {
  // The search begins at the parent, so a ScrollRect on this very object would not be found.
  platform::engine::Transform* parent = GetTransform().Parent();
  scrollRectParent = parent ? parent->GetComponentInParent<platform::widgets::ScrollRect>(true) : nullptr;
}

void ButtonEventsProvider::SetupSettings(platform::di::SignalBus& bus) { signalBus = &bus; }

void ButtonEventsProvider::OnPointerDown(PointerEventData&) {
  isHoldPaused = false;
  TryRaiseStartHoldEvent();
}

void ButtonEventsProvider::OnPointerUp(PointerEventData&) {
  // A paused hold has already sent its stop, so a release off the button must not send another.
  if (!isHoldPaused) FireStopHold();
  isHoldPaused = false;
}

void ButtonEventsProvider::OnCancel(PointerEventData&) {
  isHoldPaused = false;
  FireStopHold();
}

void ButtonEventsProvider::OnBeginDrag(PointerEventData& eventData) {
  isHoldPaused = false;
  if (scrollRectParent) scrollRectParent->OnBeginDrag(eventData);
}

void ButtonEventsProvider::OnEndDrag(PointerEventData& eventData) {
  isHoldPaused = false;
  if (scrollRectParent) scrollRectParent->OnEndDrag(eventData);
}

void ButtonEventsProvider::OnDrag(PointerEventData& eventData) {
  if (scrollRectParent) scrollRectParent->OnDrag(eventData);
  // Runs on every drag event; the paused flag lets only the crossing of the button's edge fire a
  // signal.
  if (eventData.pointerCurrentRaycast.gameObject == &GetGameObject())
    TryResumeHold();
  else
    TryPauseHold();
}

void ButtonEventsProvider::TryPauseHold() {
  if (isHoldPaused) return;
  isHoldPaused = true;
  FireStopHold();
}

void ButtonEventsProvider::TryResumeHold() {
  if (!isHoldPaused) return;
  isHoldPaused = false;
  // Resuming tests the button again: if it went non-interactable meanwhile, no hold starts until
  // the finger leaves and returns.
  TryRaiseStartHoldEvent();
}

void ButtonEventsProvider::OnDisable() {
  // Guarded, unlike release and cancel, so hiding an idle button announces nothing.
  if (isHolding) FireStopHold();
}

void ButtonEventsProvider::TryRaiseStartHoldEvent() {
  if (!button || !button->IsInteractable()) return;
  if (signalBus) signalBus->Fire(foundation::BuildButtonHoldSignal{foundation::ButtonHoldState::StartHold});
  isHolding = true;
  StartHold.Raise();
}

void ButtonEventsProvider::FireStopHold() {
  if (signalBus) signalBus->Fire(foundation::BuildButtonHoldSignal{foundation::ButtonHoldState::StopHold});
  isHolding = false;
  StopHold.Raise();
}

}  // namespace game::gameplay
