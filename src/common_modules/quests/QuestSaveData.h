#pragma once
// The quest module's saved records, "AchievementsData.sav" and "DailyQuestData.sav", and the records
// inside them. The module registers both with the save container when it is installed and never writes
// a file itself: progress changes in memory and reaches the files whenever the container saves.
//
// What a caller may rely on:
//   - Both maps are keyed by task id (a key in a file that is not a whole number in range makes the
//     file unreadable, so the container keeps it aside and the record starts afresh).
//   - AchievementsData never erases an entry and the container fills records in place, so a reference
//     to an AchievementData stays valid for the life of the process.
//   - DailyQuestData's maps keep their order: the order in which the draw inserted the quests, which is
//     the order of the daily window's rows.
//   - Values from a file are not trusted: Stage, ExtraRewardStep and RefreshTime may hold anything an
//     edited file holds; the code that indexes with them checks them first.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "common/SaveableBase.h"
#include "platform/json/Members.h"

namespace game::common_modules::quests {

// The saved progress of one achievement.
struct AchievementData {
  int Value = 0;     // progress within the current stage
  int OldValue = 0;  // kept for the file's shape; nothing writes it
  int Stage = 0;     // the stage worked on; the number of stages once every stage is claimed

  static void Describe(platform::json::Members<AchievementData>& m) {
    m.Field("Value", &AchievementData::Value);
    m.Field("OldValue", &AchievementData::OldValue);
    m.Field("Stage", &AchievementData::Stage);
  }
};

class AchievementsData : public common::SaveableBase {
 public:
  using Map = std::map<int, AchievementData>;

  Map Achievements;

  void InitDefaultData() override { Achievements.clear(); }

  static void Describe(platform::json::Members<AchievementsData>& m) {
    m.Property("Achievements", &AchievementsData::Achievements);
  }
};

// One daily quest of a period.
struct QuestData {
  int Progress = 0;
  bool GettingReward = false;  // its reward has been claimed

  static void Describe(platform::json::Members<QuestData>& m) {
    m.Field("Progress", &QuestData::Progress);
    m.Field("GettingReward", &QuestData::GettingReward);
  }
};

class DailyQuestData : public common::SaveableBase {
 public:
  // Task id -> quest, in insertion order.
  using QuestMap = std::vector<std::pair<int, QuestData>>;

  bool GettingExtraReward = false;  // the extra reward of the current period has been claimed
  std::int64_t RefreshTime = 0;     // Unix seconds (UTC) at which the next refresh is due (64 bits: past 2038)
  QuestMap ActiveQuests;            // the quests of the current period
  QuestMap ArchiveQuests;           // the quests of the period before, as they stood when it ended
  int ExtraRewardStep = 0;          // index in DailyQuestsConfig::ExtraReward of the reward on offer

  void InitDefaultData() override;

  // The quest of that id in the map, or null.
  static QuestData* Find(QuestMap& quests, int taskId);
  static const QuestData* Find(const QuestMap& quests, int taskId);

  static void Describe(platform::json::Members<DailyQuestData>& m) {
    m.Property("GettingExtraReward", &DailyQuestData::GettingExtraReward);
    m.Property("RefreshTime", &DailyQuestData::RefreshTime);
    m.Property("ActiveQuests", &DailyQuestData::ActiveQuests);
    m.Property("ArchiveQuests", &DailyQuestData::ArchiveQuests);
    m.Property("ExtraRewardStep", &DailyQuestData::ExtraRewardStep);
  }
};

// The daily quests' fields as lists, kept for the file format of other tools: nothing in the module
// creates or reads it.
struct QuestUserData {
  bool IsGettingReward = false;
  std::int64_t RefreshTime = 0;
  std::vector<QuestData> ActiveQuests;
  std::vector<QuestData> ArchiveQuests;
  int ExtraRewardStep = 0;

  static void Describe(platform::json::Members<QuestUserData>& m) {
    m.Field("IsGettingReward", &QuestUserData::IsGettingReward);
    m.Field("RefreshTime", &QuestUserData::RefreshTime);
    m.Field("ActiveQuests", &QuestUserData::ActiveQuests);
    m.Field("ArchiveQuests", &QuestUserData::ArchiveQuests);
    m.Field("ExtraRewardStep", &QuestUserData::ExtraRewardStep);
  }
};

}  // namespace game::common_modules::quests
