/*
 * Turns the tutorial's finish signal into the quest's single point and completes it, with the
 * subscription recorded as an undo for StopListening.
 */
#include "quests/HoldButtonQuest.h"

#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"

namespace game::quests {

void HoldButtonQuest::ResolveDependencies(platform::di::Container& container) {
  BeginResolve();
  auto& bus = container.Resolve<platform::di::SignalBus>();
  if (IsCompleted()) return;
  const platform::di::SignalToken token = bus.Subscribe<foundation::OnHoldButtonTutorial>(
      [this](const foundation::OnHoldButtonTutorial& s) { OnHoldButtonTutorial(s); });
  Listen([&bus, token] { bus.TryUnsubscribe(token); });
}

void HoldButtonQuest::OnHoldButtonTutorial(const foundation::OnHoldButtonTutorial& signal) {
  // Other states return before anything changes, so the subscription stays in place for a later
  // Finish.
  if (signal.TutorialState != foundation::TutorialStateEnum::Finish) return;
  // The point is set first, so completion handlers see 1 of 1.
  currentPoints = 1;
  StopListening();
  Complete();
}

}  // namespace game::quests
