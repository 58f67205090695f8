/*
 * Subscribes a one-point quest to the level-up event and completes it on the first one.
 */
#include "quests/UpgradeLevelQuest.h"

#include "economy/LevelupModel.h"
#include "platform/di/Container.h"

namespace game::quests {

UpgradeLevelQuest::UpgradeLevelQuest(const UpgradeLevelQuestSO&, double reward, int questNumber)
    : PointsQuest(reward, questNumber) {}

void UpgradeLevelQuest::ResolveDependencies(platform::di::Container& container) {
  BeginResolve();
  auto& levelup = container.Resolve<economy::LevelupModel>();
  // A completed quest restored from the save needs no subscription.
  if (IsCompleted()) return;
  const platform::EventToken token = levelup.LevelupIncreased.Add([this] {
    StopListening();
    currentPoints = 1;
    Complete();
  });
  // The cleanup refers to the model, which must outlive the subscription.
  Listen([&levelup, token] { levelup.LevelupIncreased.Remove(token); });
}

}  // namespace game::quests
