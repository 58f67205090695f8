#pragma once
// The one entry point through which a game reports countable happenings to the quest module, and its
// implementation, which routes each event to the achievements and daily tasks whose trigger matches.
//
// What a caller may rely on:
//   - LogEvent / LogEventWithValue count the FIRST achievement of the kind (one, or the value), then
//     every daily task of the kind, in settings order. A kind without achievement throws
//     std::runtime_error "Not found achievement data from trigger : <kind>" before anything is counted,
//     daily tasks included (a configuration error; the caller's catch-and-log boundary reports it).
//   - LogEventWithParameter counts one for every achievement and every daily task of the kind whose
//     trigger lists the parameter; a kind without achievement is no error there.
//   - Progress changes in memory only (the save container writes it with its next save).
#include "common_modules/quests/AchievementsConfig.h"
#include "common_modules/quests/DailyQuestsConfig.h"
#include "common_modules/quests/ProgressCounters.h"
#include "platform/di/Deps.h"

namespace game::common_modules::quests {

class IEventsLogger {
 public:
  virtual ~IEventsLogger() = default;
  virtual void LogEvent(EventType eventType) = 0;
  virtual void LogEventWithParameter(EventType eventType, int parameter) = 0;
  virtual void LogEventWithValue(EventType eventType, int value) = 0;
};

class EventsLogger : public IEventsLogger {
 public:
  using Interfaces = platform::di::List<IEventsLogger>;
  using Deps = platform::di::Deps<DailyQuestProgressCounter&, AchievementProgressCounter&, const AchievementsConfig&,
                                  const DailyQuestsConfig&>;
  EventsLogger(DailyQuestProgressCounter& dailyQuestProgressCounter,
               AchievementProgressCounter& achievementProgressCounter, const AchievementsConfig& achievementsConfig,
               const DailyQuestsConfig& dailyQuestsConfig)
      : dailyQuestProgressCounter_(dailyQuestProgressCounter),
        achievementProgressCounter_(achievementProgressCounter),
        achievementsConfig_(achievementsConfig),
        dailyQuestsConfig_(dailyQuestsConfig) {}

  void LogEvent(EventType eventType) override;
  void LogEventWithParameter(EventType eventType, int parameter) override;
  void LogEventWithValue(EventType eventType, int value) override;

 private:
  DailyQuestProgressCounter& dailyQuestProgressCounter_;
  AchievementProgressCounter& achievementProgressCounter_;
  const AchievementsConfig& achievementsConfig_;
  const DailyQuestsConfig& dailyQuestsConfig_;
};

}  // namespace game::common_modules::quests
