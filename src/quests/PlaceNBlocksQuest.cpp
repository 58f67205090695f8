/*
 * Adds one point per placement event, ignoring the block's id and indexes, and completes the quest
 * at BlocksCount.
 */
#include "quests/PlaceNBlocksQuest.h"

#include <fmt/format.h>

#include "gameplay/IBlockPlacedSource.h"
#include "platform/di/Container.h"

namespace game::quests {

std::string PlaceNBlocksQuest::Description() { return fmt::format("Build {} bricks", data.BlocksCount); }

void PlaceNBlocksQuest::ResolveDependencies(platform::di::Container& container) {
  BeginResolve();
  auto& event = container.Resolve<gameplay::IBlockPlacedSource>().BlockPlaced();
  if (IsCompleted()) return;
  const platform::EventToken token = event.Add([this](std::string, gameplay::BlockIndexes) {
    // Points stop at the target: with a BlocksCount of 30, 29 becomes 30 and 30 stays. Saved
    // points above the target are not lowered.
    if (currentPoints < TargetPoints()) ++currentPoints;
    if (!IsCompleted()) return;
    StopListening();
    Complete();
  });
  Listen([&event, token] { event.Remove(token); });
}

}  // namespace game::quests
