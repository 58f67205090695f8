/*
 * Scans the configured tasks in order for those an event kind triggers, giving the first match or
 * all of them.
 */
#include "common_modules/quests/AchievementsConfig.h"

#include <stdexcept>

namespace game::common_modules::quests {

const TaskData& AchievementsConfig::GetAchievementByType(EventType eventType) const {
  for (const TaskData& task : TasksData)
    if (task.IsTriggeredBy(eventType)) return task;
  throw std::runtime_error("Not found achievement data from trigger : " + EventTypeName(eventType));
}

std::vector<const TaskData*> AchievementsConfig::GetAchievementsByType(EventType eventType) const {
  std::vector<const TaskData*> found;
  // Iterates by reference because the collected addresses must point into TasksData itself;
  // changing that list later can invalidate them.
  for (const TaskData& task : TasksData)
    if (task.IsTriggeredBy(eventType)) found.push_back(&task);
  return found;
}

}  // namespace game::common_modules::quests
