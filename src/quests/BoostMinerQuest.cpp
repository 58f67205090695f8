/*
 * Completes a quest on the first MinerBoosted event after it is resolved; an already completed
 * quest adds no handler.
 */
#include "quests/BoostMinerQuest.h"

#include "economy/MinerBoostModel.h"
#include "platform/di/Container.h"

namespace game::quests {

void BoostMinerQuest::ResolveDependencies(platform::di::Container& container) {
  BeginResolve();
  auto& boost = container.Resolve<economy::MinerBoostModel>();
  if (IsCompleted()) return;
  const platform::EventToken token = boost.MinerBoosted.Add([this] {
    // Stops listening first, so a further boost does not complete it again.
    StopListening();
    currentPoints = 1;
    Complete();
  });
  Listen([&boost, token] { boost.MinerBoosted.Remove(token); });
}

}  // namespace game::quests
