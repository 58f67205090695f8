/*
 * Looks up the reward first, logs and stops when there is none, and only then pays and records.
 * The achievement claim updates the saved record itself, while the daily and extra claims let the
 * data provider set the mark and pay only when it answers true.
 */
#include "common_modules/quests/ClaimCommands.h"

#include <stdexcept>
#include <string>

#include "platform/core/Log.h"

namespace game::common_modules::quests {

void ClaimAchievementRewardCommand::Execute(const TaskData& data, platform::engine::Transform*,
                                            platform::engine::Transform*) {
  AchievementData* record = nullptr;
  if (!achievementDataProvider_.TryGetAchievement(data.Id, record))
    throw std::runtime_error("Not found saved data from achievement " + std::to_string(data.Id));
  // Stages count from 0: with a StageCount of 3, stage 2 still asks for its reward, while stage 3
  // gives null without calling RewardOf.
  const RewardData* reward = record->Stage < data.StageCount() ? data.RewardOf(record->Stage) : nullptr;
  if (!reward) {
    platform::log::Error("Achievement {}: nothing to claim at stage {} ({} stages, {} rewards)", data.Id, record->Stage,
                         data.StageCount(), data.RewardData.size());
    return;
  }
  // Pays before the record changes, because an unknown reward type throws here and must leave
  // Value and Stage as they were.
  currencyMapper_.ApplyContent(*reward);
  record->Value = 0;
  record->Stage += 1;
}

void ClaimDailyQuestRewardCommand::Execute(const TaskData& data, platform::engine::Transform*,
                                           platform::engine::Transform*) {
  const RewardData* reward = data.RewardOf(0);
  if (!reward || data.ConditionData.empty()) {
    platform::log::Error("Daily task {} has no target or no reward: nothing to claim", data.Id);
    return;
  }
  // The mapper is fetched before the mark is set: an unknown type throws here, whereas a throw
  // after TryGetReward would leave the quest marked but unpaid.
  ICurrencyMapper& mapper = contentMapper_.MapperOf(*reward);
  if (dailyQuestsDataProvider_.TryGetReward(data.Id)) mapper.Apply(*reward);
}

void ClaimExtraRewardCommand::Execute(const RewardData& rewardData, platform::engine::Transform*,
                                      platform::engine::Transform*) {
  if (!dailyQuestsDataProvider_.ExtraRewardOnOffer()) {
    // TryGetExtraReward logs the damaged step and refuses.
    dailyQuestsDataProvider_.TryGetExtraReward();
    return;
  }
  ICurrencyMapper& mapper = contentMapper_.MapperOf(rewardData);
  // By the time this pays, the offer has moved to the next step, so the reward comes from the
  // argument and is not read from the provider again.
  if (dailyQuestsDataProvider_.TryGetExtraReward()) mapper.Apply(rewardData);
}

}  // namespace game::common_modules::quests
