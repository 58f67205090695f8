/*
 * Searches the configured tasks by walking categories and their items, and hands out references
 * and pointers into Categories itself, so changing those vectors would leave earlier results
 * dangling.
 */
#include "common_modules/quests/DailyQuestsConfig.h"

#include <stdexcept>
#include <string>

namespace game::common_modules::quests {

const TaskData& DailyQuestsConfig::GetTaskById(int taskId) const {
  for (const CategoryData& category : Categories)
    for (const CategoryItemData& item : category.Items)
      if (item.TaskData.Id == taskId) return item.TaskData;
  throw std::runtime_error("Not found data from daily task : " + std::to_string(taskId));
}

bool DailyQuestsConfig::TryGetTasksByEventType(std::optional<std::vector<const TaskData*>>& datas,
                                               EventType eventType) const {
  // Gathered in a local list so that datas is replaced as a whole once the outcome is known;
  // whatever it held before is dropped, not added to.
  std::vector<const TaskData*> found;
  for (const CategoryData& category : Categories)
    for (const CategoryItemData& item : category.Items)
      if (item.TaskData.IsTriggeredBy(eventType)) found.push_back(&item.TaskData);
  if (found.empty()) {
    datas.reset();
    return false;
  }
  datas = std::move(found);
  return true;
}

}  // namespace game::common_modules::quests
