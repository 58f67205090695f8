#pragma once
// AchievementsConfig: the designer's list of achievements, in the order the achievements window
// lists them, and the lookups the event logger uses.
//
// What a caller may rely on:
//   - GetAchievementByType gives the first task of TasksData triggered by the kind and throws
//     std::runtime_error "Not found achievement data from trigger : <kind name>" when none is: a
//     configuration error, which nothing in the module catches.
//   - GetAchievementsByType gives every such task in TasksData order (empty when none is); the
//     pointers stay valid as long as the settings asset lives.
#include <vector>

#include "common_modules/quests/QuestConfig.h"
#include "platform/json/Members.h"

namespace game::common_modules::quests {

struct AchievementsConfig {
  static constexpr const char* kResourceName = "AchievementsConfig";

  std::vector<TaskData> TasksData;

  const TaskData& GetAchievementByType(EventType eventType) const;
  std::vector<const TaskData*> GetAchievementsByType(EventType eventType) const;

  static void Describe(platform::json::Members<AchievementsConfig>& m) {
    m.Field("TasksData", &AchievementsConfig::TasksData);
  }
};

}  // namespace game::common_modules::quests
