/*
 * Routes an event kind through the two settings objects to the matching progress counters,
 * achievements before daily tasks. LogEvent is the value path with 1, while the parameter path
 * filters each task by its trigger.
 */
#include "common_modules/quests/EventsLogger.h"

#include <optional>
#include <vector>

namespace game::common_modules::quests {

void EventsLogger::LogEvent(EventType eventType) { LogEventWithValue(eventType, 1); }

void EventsLogger::LogEventWithValue(EventType eventType, int value) {
  // Looked up before any counting, so an exception here leaves both kinds of progress untouched.
  const TaskData& achievement = achievementsConfig_.GetAchievementByType(eventType);
  achievementProgressCounter_.UpdateOnValue(achievement, value);
  std::optional<std::vector<const TaskData*>> tasks;
  if (dailyQuestsConfig_.TryGetTasksByEventType(tasks, eventType))
    for (const TaskData* task : *tasks) dailyQuestProgressCounter_.UpdateOnValue(*task, value);
}

void EventsLogger::LogEventWithParameter(EventType eventType, int parameter) {
  // The trigger is dereferenced unchecked, so the lookup must return only tasks that have one.
  for (const TaskData* achievement : achievementsConfig_.GetAchievementsByType(eventType))
    if (achievement->TriggerData->ListsParameter(parameter)) achievementProgressCounter_.UpdateValue(*achievement);
  std::optional<std::vector<const TaskData*>> tasks;
  if (dailyQuestsConfig_.TryGetTasksByEventType(tasks, eventType))
    for (const TaskData* task : *tasks)
      if (task->TriggerData->ListsParameter(parameter)) dailyQuestProgressCounter_.UpdateValue(*task);
}

}  // namespace game::common_modules::quests
