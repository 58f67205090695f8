#pragma once
// The records the daily quest service builds for the daily quests window: one row per quest of the
// period, and the window's whole content.
#include <cstdint>
#include <string>
#include <vector>

#include "common_modules/quests/QuestConfig.h"

namespace game::common_modules::quests {

// One row of the daily quests window.
struct QuestItemData {
  std::string Name;
  std::string Description;  // the task's description with its target filled in
  RewardData Reward;
  int Progress = 0;
  int Target = 0;
  bool IsGettingReward = false;  // the reward has been claimed
  int QuestId = 0;
};

struct DailyQuestWindowData {
  int HighScore = 0;     // always 0; the window does not read it
  int CurrentCoins = 0;  // always 0; the window does not read it
  std::int64_t RefreshTime = 0;  // Unix seconds of the next refresh
  RewardData ExtraReward;
  std::vector<QuestItemData> QuestItems;
  int CompletedQuests = 0;  // quests that reached their target, claimed or not
  bool GettingExtraReward = false;
};

}  // namespace game::common_modules::quests
