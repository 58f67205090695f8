#pragma once
// DailyQuestsDataProvider: the quests of the current daily period and the claim marks, over the one
// DailyQuestData record of the save container (no copy is held).
//
// What a caller may rely on:
//   - TryGetDailyQuest finds a quest among the active ones only (null and false otherwise).
//   - TryGetReward marks an active quest's reward as claimed: false, and nothing changes, for a quest
//     that is not active or was claimed already. It does not look at the progress.
//   - TryGetExtraReward marks the period's extra reward as claimed and moves the offer to the next
//     reward of DailyQuestsConfig::ExtraReward, wrapping to 0 after the last: false, and nothing
//     changes, when it was claimed already in this period, or when the saved step names no reward of
//     the settings (an edited file or shortened settings: logged, nothing is paid for it). It does not
//     look at the quests.
#include "common/DataContainer.h"
#include "common_modules/quests/DailyQuestsConfig.h"
#include "common_modules/quests/QuestSaveData.h"
#include "platform/di/Deps.h"

namespace game::common_modules::quests {

class DailyQuestsDataProvider {
 public:
  using Deps = platform::di::Deps<common::DataContainer&, const DailyQuestsConfig&>;
  DailyQuestsDataProvider(common::DataContainer& dataContainer, const DailyQuestsConfig& config)
      : dataContainer_(dataContainer), config_(config) {}

  bool TryGetDailyQuest(int questId, QuestData*& questData) const;
  bool TryGetReward(int questId);
  bool TryGetExtraReward();

  // The extra reward the saved step offers, or null when the step names none.
  const RewardData* ExtraRewardOnOffer() const;

 private:
  DailyQuestData& Data() const { return dataContainer_.GetData<DailyQuestData>(); }

  common::DataContainer& dataContainer_;
  const DailyQuestsConfig& config_;
};

}  // namespace game::common_modules::quests
