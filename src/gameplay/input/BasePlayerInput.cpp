/*
 * Connects listeners to one event per gesture kind and lets a derived classifier raise those
 * events through the Push methods. Subscribing ignores the disabled switch, which is tested only
 * at the moment of a push. Gestures pushed while it is set are therefore dropped, not queued, and
 * listeners stay attached for when it is cleared.
 */
#include "gameplay/input/BasePlayerInput.h"

namespace game::gameplay {

// Handlers are keyed by the listener's interface and its one operation, so a listener attached through
// Subscribe can be removed kind by kind and the other way round.
void BasePlayerInput::Subscribe(IInputListener& listener) {
  SubscribeHold(listener);
  SubscribeInputFinished(listener);
  SubscribeSwipe(listener);
  SubscribeTap(listener);
  SubscribeZoom(listener);
}

// Must cover the same five kinds as Subscribe, or a listener that believes it is detached would
// still be called for the kind left out.
void BasePlayerInput::Unsubscribe(IInputListener& listener) {
  UnsubscribeHold(listener);
  UnsubscribeInputFinished(listener);
  UnsubscribeSwipe(listener);
  UnsubscribeTap(listener);
  UnsubscribeZoom(listener);
}

// The event receives a plain pointer to the listener, so the listener has to be unsubscribed
// before it is destroyed. Removal must name the same pair of object and method as here.
void BasePlayerInput::SubscribeHold(IHoldListener& l) { holdEvent.Add(&l, &IHoldListener::OnInputHold); }
void BasePlayerInput::UnsubscribeHold(IHoldListener& l) { holdEvent.Remove(&l, &IHoldListener::OnInputHold); }
void BasePlayerInput::SubscribeInputFinished(IInputFinishedListener& l) {
  inputFinishedEvent.Add(&l, &IInputFinishedListener::OnInputFinished);
}
void BasePlayerInput::UnsubscribeInputFinished(IInputFinishedListener& l) {
  inputFinishedEvent.Remove(&l, &IInputFinishedListener::OnInputFinished);
}
void BasePlayerInput::SubscribeSwipe(ISwipeListener& l) { swipeEvent.Add(&l, &ISwipeListener::OnSwipe); }
void BasePlayerInput::UnsubscribeSwipe(ISwipeListener& l) { swipeEvent.Remove(&l, &ISwipeListener::OnSwipe); }
void BasePlayerInput::SubscribeTap(ITapListener& l) { tapEvent.Add(&l, &ITapListener::OnTap); }
void BasePlayerInput::UnsubscribeTap(ITapListener& l) { tapEvent.Remove(&l, &ITapListener::OnTap); }
void BasePlayerInput::SubscribeZoom(IZoomListener& l) { zoomEvent.Add(&l, &IZoomListener::OnZoom); }
void BasePlayerInput::UnsubscribeZoom(IZoomListener& l) { zoomEvent.Remove(&l, &IZoomListener::OnZoom); }

// The switch is read once, before the raise: a listener that disables the input from its handler
// silences the later pushes of the same Tick.
void BasePlayerInput::PushInputFinishedEvent() {
  if (!isDisabled) inputFinishedEvent.Raise();
}
void BasePlayerInput::PushTouchEndEvent(glm::vec2 position) {
  if (!isDisabled) touchEndEvent.Raise(position);
}
void BasePlayerInput::PushHoldEvent(glm::vec2 delta) {
  if (!isDisabled) holdEvent.Raise(delta);
}
void BasePlayerInput::PushTapEvent(glm::vec2 position) {
  if (!isDisabled) tapEvent.Raise(position);
}
void BasePlayerInput::PushSwipeEvent(glm::vec2 swipe) {
  if (!isDisabled) swipeEvent.Raise(swipe);
}
void BasePlayerInput::PushZoomEvent(float zoomDistance) {
  if (!isDisabled) zoomEvent.Raise(zoomDistance);
}

}  // namespace game::gameplay
