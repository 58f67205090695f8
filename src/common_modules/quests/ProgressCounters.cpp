/*
 * Applies a counted value to a saved record and announces the task when that step crosses its
 * target. Both counters share Counted for the arithmetic and differ in where the record comes from
 * and which stage sets the target.
 */
#include "common_modules/quests/ProgressCounters.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "common_modules/quests/ShowNotificationCommand.h"

namespace game::common_modules::quests {

int AbstractProgressCounter::Counted(const TaskData& cfg, int old, int value) {
  if (cfg.Rewrites()) return value;
  // Added in 64 bits, since 2147483647 + 1 would overflow an int; the clamp then holds it at
  // 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(old) + value;
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void AchievementProgressCounter::IncrementValue(const TaskData& cfg, int value) {
  AchievementData* record = nullptr;
  if (!achievementDataProvider_.TryGetAchievement(cfg.Id, record))
    record = &achievementDataProvider_.AddAchievement(cfg.Id, AchievementData{});
  const int old = record->Value;
  record->Value = Counted(cfg, old, value);
  const std::optional<int> target = cfg.TargetOf(record->Stage);
  // With target 10, going from 8 to 11 announces and from 11 to 12 does not. A rewriting task that
  // drops below 10 can announce again.
  if (target && old < *target && record->Value >= *target)
    notification_.ShowNotification(NotificationType::Achievement, cfg, record->Stage);
}

void DailyQuestProgressCounter::IncrementValue(const TaskData& cfg, int value) {
  QuestData* quest = nullptr;
  // Unlike achievements, a missing record is not created here.
  if (!dataProvider_.TryGetDailyQuest(cfg.Id, quest)) return;
  const int old = quest->Progress;
  quest->Progress = Counted(cfg, old, value);
  const std::optional<int> target = cfg.TargetOf(0);
  if (target && old < *target && quest->Progress >= *target)
    notification_.ShowNotification(NotificationType::DailyQuest, cfg, 0);
}

}  // namespace game::common_modules::quests
