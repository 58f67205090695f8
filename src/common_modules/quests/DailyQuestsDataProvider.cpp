/*
 * Reads and marks claims directly in the saved DailyQuestData record, fetched again on each call.
 * Nothing is paid here: true tells the caller that the mark was just set and the reward is due.
 */
#include "common_modules/quests/DailyQuestsDataProvider.h"

#include "platform/core/Log.h"

namespace game::common_modules::quests {

bool DailyQuestsDataProvider::TryGetDailyQuest(int questId, QuestData*& questData) const {
  questData = DailyQuestData::Find(Data().ActiveQuests, questId);
  return questData != nullptr;
}

bool DailyQuestsDataProvider::TryGetReward(int questId) {
  QuestData* quest = DailyQuestData::Find(Data().ActiveQuests, questId);
  if (!quest || quest->GettingReward) return false;
  quest->GettingReward = true;
  return true;
}

const RewardData* DailyQuestsDataProvider::ExtraRewardOnOffer() const {
  const int step = Data().ExtraRewardStep;
  // With 3 extra rewards, steps 0 to 2 name one, while -1 or 3 gives null.
  if (step < 0 || step >= static_cast<int>(config_.ExtraReward.size())) return nullptr;
  return &config_.ExtraReward[step];
}

bool DailyQuestsDataProvider::TryGetExtraReward() {
  DailyQuestData& data = Data();
  if (data.GettingExtraReward) return false;
  // Tested before any write, so a step without a reward leaves both the mark and the step
  // unchanged.
  if (!ExtraRewardOnOffer()) {
    platform::log::Error("Daily quests: the saved extra reward step {} names none of the {} extra rewards",
                         data.ExtraRewardStep, config_.ExtraReward.size());
    return false;
  }
  data.GettingExtraReward = true;
  data.ExtraRewardStep += 1;
  // With 3 rewards, step 0 becomes 1, while step 2 becomes 3 and wraps to 0.
  if (data.ExtraRewardStep > static_cast<int>(config_.ExtraReward.size()) - 1) data.ExtraRewardStep = 0;
  return true;
}

}  // namespace game::common_modules::quests
