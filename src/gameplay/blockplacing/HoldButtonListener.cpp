/*
 * Times holds with frame deltas: the signal handler opens and closes the count, Tick fills it, and
 * the length is judged only at release.
 */
#include "gameplay/blockplacing/HoldButtonListener.h"

#include "platform/core/Clock.h"

namespace game::gameplay {

void HoldButtonListener::Initialize() {
  // The token guard prevents a double subscription; Dispose empties it, which allows a later
  // Initialize.
  if (!token_)
    token_ = signalBus.Subscribe<foundation::BuildButtonHoldSignal>(this, &HoldButtonListener::CheckHoldSignal);
}

void HoldButtonListener::Dispose() {
  if (token_) signalBus.TryUnsubscribe(token_);
  token_ = {};
}

void HoldButtonListener::Tick() {
  if (isHold) currentTime += platform::core::GetClock().DeltaTime();
}

void HoldButtonListener::CheckHoldSignal(const foundation::BuildButtonHoldSignal& signal) {
  if (signal.HoldState == foundation::ButtonHoldState::StartHold) {
    isHold = true;
    return;
  }
  isHold = false;
  if (currentTime >= checkTime) HoldAction.Raise();
  currentTime = 0.0f;
}

}  // namespace game::gameplay
