/*
 * Resets the daily record and finds quests by task id with a linear scan, since the map is a
 * vector of pairs.
 */
#include "common_modules/quests/QuestSaveData.h"

#include <algorithm>

namespace game::common_modules::quests {

void DailyQuestData::InitDefaultData() {
  GettingExtraReward = false;
  RefreshTime = 0;
  ActiveQuests.clear();
  ArchiveQuests.clear();
  ExtraRewardStep = 0;
}

// The pointer aims into the vector, so adding quests or replacing the map can leave it dangling.
QuestData* DailyQuestData::Find(QuestMap& quests, int taskId) {
  auto it = std::find_if(quests.begin(), quests.end(), [taskId](const auto& entry) { return entry.first == taskId; });
  return it == quests.end() ? nullptr : &it->second;
}

const QuestData* DailyQuestData::Find(const QuestMap& quests, int taskId) {
  auto it = std::find_if(quests.begin(), quests.end(), [taskId](const auto& entry) { return entry.first == taskId; });
  return it == quests.end() ? nullptr : &it->second;
}

}  // namespace game::common_modules::quests
