#pragma once
// The two progress counters: AchievementProgressCounter keeps the saved progress of achievements,
// DailyQuestProgressCounter that of the daily quests of the current period. Each asks the banner
// command to announce a task at the moment its progress first reaches its target (from below the
// target to at or above it).
//
// What a caller may rely on:
//   - UpdateValue counts one, UpdateOnValue counts a value: added to the progress, or written over it
//     for a task whose trigger has Rewrite (so a smaller value lowers the progress). Sums saturate at
//     the int range instead of overflowing (saved values come from files).
//   - Achievements: the first count of a task creates its record (all zero); the target is that of
//     the saved Stage clamped onto the ladder, so counting goes on against the last target once every
//     stage is claimed; Stage and the progress are never capped or moved here (claims move the stage).
//   - Daily quests: only a quest of the current period counts; others get no record. Counting goes on
//     after the reward was claimed.
//   - A task without stages (a settings error, reported by the settings installer) is counted but
//     never announced.
#include "common_modules/quests/AchievementDataProvider.h"
#include "common_modules/quests/DailyQuestsDataProvider.h"
#include "common_modules/quests/QuestConfig.h"
#include "platform/di/Deps.h"

namespace game::common_modules::quests {

class ShowNotificationCommand;

class AbstractProgressCounter {
 public:
  explicit AbstractProgressCounter(ShowNotificationCommand& notification) : notification_(notification) {}
  virtual ~AbstractProgressCounter() = default;
  AbstractProgressCounter(const AbstractProgressCounter&) = delete;
  AbstractProgressCounter& operator=(const AbstractProgressCounter&) = delete;

  void UpdateValue(const TaskData& cfg) { IncrementValue(cfg, 1); }
  void UpdateOnValue(const TaskData& cfg, int value) { IncrementValue(cfg, value); }

 protected:
  virtual void IncrementValue(const TaskData& cfg, int value) = 0;
  // The progress after counting `value` over `old`.
  static int Counted(const TaskData& cfg, int old, int value);

  ShowNotificationCommand& notification_;
};

class AchievementProgressCounter : public AbstractProgressCounter {
 public:
  using Deps = platform::di::Deps<ShowNotificationCommand&, AchievementDataProvider&>;
  AchievementProgressCounter(ShowNotificationCommand& notification, AchievementDataProvider& achievementDataProvider)
      : AbstractProgressCounter(notification), achievementDataProvider_(achievementDataProvider) {}

 protected:
  void IncrementValue(const TaskData& cfg, int value) override;

 private:
  AchievementDataProvider& achievementDataProvider_;
};

class DailyQuestProgressCounter : public AbstractProgressCounter {
 public:
  using Deps = platform::di::Deps<ShowNotificationCommand&, DailyQuestsDataProvider&>;
  DailyQuestProgressCounter(ShowNotificationCommand& notification, DailyQuestsDataProvider& dataProvider)
      : AbstractProgressCounter(notification), dataProvider_(dataProvider) {}

 protected:
  void IncrementValue(const TaskData& cfg, int value) override;

 private:
  DailyQuestsDataProvider& dataProvider_;
};

}  // namespace game::common_modules::quests
