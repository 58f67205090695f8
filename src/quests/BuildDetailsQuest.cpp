/*
 * Counts placed bricks of one block type toward a quest's target. Resolving subscribes to
 * placements at once when the type's id is known; otherwise it starts an asynchronous look-up that
 * reads the id from the level's template and then subscribes. Both paths end in the same handler,
 * which compares ids, takes over the type's index as the points and completes the quest once the
 * target is met.
 */
#include "quests/BuildDetailsQuest.h"

#include <fmt/format.h>

#include "gameplay/DataController.h"
#include "gameplay/IBlockPlacedSource.h"
#include "gameplay/LevelData.h"
#include "gameplay/ModelView.h"
#include "gameplay/OneTypeBlockView.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"

namespace game::quests {

std::string BuildDetailsQuest::Description() {
  return fmt::format("Build {} bricks for {}", questData.CountDetailsToBuild, detailStringId.value_or(""));
}

void BuildDetailsQuest::ResolveDependencies(platform::di::Container& container) {
  BeginResolve();
  auto& data = container.Resolve<gameplay::DataController>();
  auto& placed = container.Resolve<gameplay::IBlockPlacedSource>();
  // A quest restored as completed adds no listener and starts no look-up, so resolving it does not
  // raise its completion again.
  if (IsCompleted()) return;
  // An empty saved id counts as unknown and is looked up again.
  if (detailStringId && !detailStringId->empty()) {
    ListenToBlocks(placed);
    return;
  }
  // The look-up lives until the quest stops listening: it never resumes on a quest that is gone.
  auto lookup = std::make_shared<platform::core::Lifetime>();
  // The undo shares ownership of the Lifetime, which keeps it alive after this method returns.
  Listen([lookup] { lookup->End(); });
  LookUpBlockType(data, placed).BindTo(lookup->Ref()).Forget();
}

platform::tasks::Task<void> BuildDetailsQuest::LookUpBlockType(gameplay::DataController& data,
                                                               gameplay::IBlockPlacedSource& placed) {
  gameplay::LevelData* level = data.CurrentLevel();
  if (!level) {
    platform::log::Error("BuildDetailsQuest {}: no current model to take block type {} from", QuestNumber,
                         questData.DetailId);
    co_return;
  }
  auto load = level->GetModelView();
  gameplay::ModelView* view = co_await load;
  if (!view) {
    platform::log::Error("BuildDetailsQuest {}: the template of {} is not loaded", QuestNumber, level->ModelId());
    co_return;
  }
  const auto& blocks = view->BlockDatas();
  const int index = questData.DetailId;
  // The sign is tested before the cast, which would turn -1 into a huge size. With 3 block types,
  // index 3 is refused, and so is an empty slot.
  if (index < 0 || static_cast<std::size_t>(index) >= blocks.size() || !blocks[index]) {
    platform::log::Error("BuildDetailsQuest {}: {} has no block type {} (it has {})", QuestNumber, level->ModelId(),
                         index, blocks.size());
    co_return;
  }
  // Describe lists this member, so a quest restored with it skips the look-up.
  detailStringId = blocks[index]->OneTypeId();
  ListenToBlocks(placed);
}

void BuildDetailsQuest::ListenToBlocks(gameplay::IBlockPlacedSource& placed) {
  auto& event = placed.BlockPlaced();
  const platform::EventToken token =
      event.Add([this](std::string id, gameplay::BlockIndexes indexes) { OnBlockPlaced(id, indexes); });
  Listen([&event, token] { event.Remove(token); });
}

void BuildDetailsQuest::OnBlockPlaced(const std::string& blockId, const gameplay::BlockIndexes& indexes) {
  if (!detailStringId || blockId != *detailStringId) return;
  // Overwritten, not added: an index of 12 gives 12 points whatever was there before.
  currentPoints = indexes.currentBlockIndex;
  if (!IsCompleted()) return;
  // Listening ends before completion is raised, and nothing here touches the quest after its
  // handlers have run.
  StopListening();
  Complete();
}

}  // namespace game::quests
