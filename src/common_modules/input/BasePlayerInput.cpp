/*
 * Routes subscriptions to three separate events, one for each kind of input, which derived inputs
 * raise through the push methods.
 */
#include "common_modules/input/BasePlayerInput.h"

#include "platform/di/Container.h"

namespace game::common_modules::input {

void BasePlayerInput::InjectDependencies(platform::di::Injector& injector) {
  // Inject keeps only a pointer to the settings, so they must outlive this input.
  injector.Invoke(*this, &BasePlayerInput::Inject);
}

void BasePlayerInput::Subscribe(IInputListener& listener) {
  // The casts pick the per-kind overloads; without them the call would choose this same method and
  // recurse without end.
  Subscribe(static_cast<IHoldListener&>(listener));
  Subscribe(static_cast<IDragListener&>(listener));
  Subscribe(static_cast<IInputFinishedListener&>(listener));
}

void BasePlayerInput::Unsubscribe(IInputListener& listener) {
  // Mirrors the three additions; a kind left out would leave the listener's pointer in that event.
  Unsubscribe(static_cast<IHoldListener&>(listener));
  Unsubscribe(static_cast<IDragListener&>(listener));
  Unsubscribe(static_cast<IInputFinishedListener&>(listener));
}

// The listener and method pair given to Add must be repeated in Remove to name the same
// subscription.
void BasePlayerInput::Subscribe(IHoldListener& listener) { holdEvent.Add(&listener, &IHoldListener::OnInputHold); }
void BasePlayerInput::Unsubscribe(IHoldListener& listener) { holdEvent.Remove(&listener, &IHoldListener::OnInputHold); }
void BasePlayerInput::Subscribe(IDragListener& listener) { dragEvent.Add(&listener, &IDragListener::OnInputDrag); }
void BasePlayerInput::Unsubscribe(IDragListener& listener) { dragEvent.Remove(&listener, &IDragListener::OnInputDrag); }
void BasePlayerInput::Subscribe(IInputFinishedListener& listener) {
  touchEndEvent.Add(&listener, &IInputFinishedListener::OnInputFinished);
}
void BasePlayerInput::Unsubscribe(IInputFinishedListener& listener) {
  touchEndEvent.Remove(&listener, &IInputFinishedListener::OnInputFinished);
}

}  // namespace game::common_modules::input
