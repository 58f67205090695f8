#pragma once
// BuildDetailsQuest: "Something is missing, but what?" / "Build {count} bricks for {block type}": placed
// details of one block type of the model the chain was made for, counted as that type's placed count.
//
// What a caller may rely on:
//   - The block type is the one at index DetailId of the current model's template; its id is looked up
//     once (when detailStringId is still unknown) and saved. The look-up awaits the template; until it
//     is done the quest counts nothing. An index outside the template's block types, or no current
//     model, is logged as an error: the type stays unknown and the quest never completes.
//   - Every BlockPlaced of that type sets the points to the type's currentBlockIndex; reaching
//     CountDetailsToBuild completes the quest (others types change nothing).
//   - Description before the type is known reads "Build 30 bricks for " (an empty type).
//   - The look-up never resumes after Unresolve or the quest's end.
// Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "gameplay/data/BlockIndexes.h"
#include "platform/core/Lifetime.h"
#include "platform/json/Members.h"
#include "platform/tasks/Task.h"
#include "quests/PointsQuest.h"

namespace game::gameplay {
class DataController;
class IBlockPlacedSource;
}  // namespace game::gameplay

namespace game::quests {

struct BuildDetailsQuestData {
  int DetailId = 0;  // index of the block type in the model template's block types
  int CountDetailsToBuild = 0;

  static void Describe(platform::json::Members<BuildDetailsQuestData>& m) {
    m.Field("DetailId", &BuildDetailsQuestData::DetailId);
    m.Field("CountDetailsToBuild", &BuildDetailsQuestData::CountDetailsToBuild);
  }
};

class BuildDetailsQuest : public PointsQuest {
 public:
  BuildDetailsQuest() = default;
  BuildDetailsQuest(BuildDetailsQuestData data, double reward, int questNumber)
      : PointsQuest(reward, questNumber), questData(data) {}

  std::string Name() override { return "Something is missing, but what?"; }
  std::string Description() override;
  int TargetPoints() override { return questData.CountDetailsToBuild; }
  void ResolveDependencies(platform::di::Container& container) override;
  void Unresolve() override { StopListening(); }

  BuildDetailsQuestData questData;
  std::optional<std::string> detailStringId;  // the block type's id; none until looked up

  static void Describe(platform::json::Members<BuildDetailsQuest>& m) {
    m.Field("questData", &BuildDetailsQuest::questData);
    m.Field("detailStringId", &BuildDetailsQuest::detailStringId);
    m.Base<PointsQuest>();
  }

 private:
  platform::tasks::Task<void> LookUpBlockType(gameplay::DataController& data, gameplay::IBlockPlacedSource& placed);
  void ListenToBlocks(gameplay::IBlockPlacedSource& placed);
  void OnBlockPlaced(const std::string& blockId, const gameplay::BlockIndexes& indexes);
};

}  // namespace game::quests
