#pragma once
// The quest module's two services: AchievementsService opens the achievements window;
// DailyQuestService owns the daily refresh on the UTC clock, draws the quests of each new period and
// builds the daily window's content.
//
// IService is the module's own start-and-stop interface: the container never calls it, so the scene
// that attaches the module calls Initialize after its container is built and Dispose before it goes.
//
// What a caller may rely on (DailyQuestService):
//   - While initialised, every container tick compares the UTC Unix time with the saved RefreshTime
//     and refreshes once it is reached. A new record (RefreshTime 0) refreshes on the first tick; a
//     clock set forward past RefreshTime refreshes once at the next tick; a clock set back keeps the
//     quests until RefreshTime is reached (logged once while the clock is behind the period's start).
//   - RefreshQuests draws the next period's quests into a new map and commits only a draw that
//     succeeded: the period's quests become the archive, the new ones are active, the extra reward is
//     on offer again, and the next refresh is due one interval (RefreshInterval, at least one second)
//     from now. A draw that fails is logged and only moves RefreshTime on one interval: the old quests,
//     their claims and the extra-reward mark stand, so nothing is paid twice and no draw is retried
//     every tick. ExtraRewardStep is left alone. An open daily window is redrawn at once.
//   - CollectDataFromWindow gives one row per active quest in the map's order, with its task's name,
//     description (target filled in), reward and progress; an active quest whose task is no longer
//     configured throws "Not found data from daily task : <id>" (the window is then neither shown nor
//     updated). An ExtraRewardStep that names no extra reward is logged and shows an empty reward,
//     which the claim refuses.
//   - Initialize twice subscribes once; Dispose without Initialize does nothing.
#include <cstdint>

#include "common/DataContainer.h"
#include "common_modules/quests/AchievementsConfig.h"
#include "common_modules/quests/AchievementsWindow.h"
#include "common_modules/quests/DailyQuestWindow.h"
#include "common_modules/quests/DailyQuestsConfig.h"
#include "common_modules/quests/DailyTaskDataProvider.h"
#include "common_modules/quests/QuestViewData.h"
#include "common_modules/utils/EngineEventsBroadcaster.h"
#include "platform/di/Deps.h"

namespace game::common_modules::quests {

class IService {
 public:
  virtual ~IService() = default;
  virtual void Initialize() = 0;
  virtual void Dispose() = 0;
};

class IAchievementsService : public IService {
 public:
  virtual void ShowWindow() = 0;
};

class IDailyQuestService : public IService {
 public:
  virtual void ShowWindow() = 0;
};

class AchievementsService : public IAchievementsService {
 public:
  using Deps = platform::di::Deps<const AchievementsConfig&, AchievementsWindow&>;
  AchievementsService(const AchievementsConfig& config, AchievementsWindow& achievementsWindow)
      : config_(config), achievementsWindow_(achievementsWindow) {}

  void Initialize() override {}
  void Dispose() override {}
  void ShowWindow() override { achievementsWindow_.ShowWithData(config_.TasksData); }

 private:
  const AchievementsConfig& config_;
  AchievementsWindow& achievementsWindow_;
};

class DailyQuestService : public IDailyQuestService {
 public:
  using Deps = platform::di::Deps<DailyTaskDataProvider&, const DailyQuestsConfig&, utils::EngineEventsBroadcaster&,
                                  DailyQuestWindow&, common::DataContainer&>;
  DailyQuestService(DailyTaskDataProvider& dailyTaskDataProvider, const DailyQuestsConfig& config,
                    utils::EngineEventsBroadcaster& engineEvents, DailyQuestWindow& dailyQuestWindow,
                    common::DataContainer& dataContainer)
      : dailyTaskDataProvider_(dailyTaskDataProvider),
        config_(config),
        engineEvents_(engineEvents),
        dailyQuestWindow_(dailyQuestWindow),
        dataContainer_(dataContainer) {}
  ~DailyQuestService() override;

  void Initialize() override;
  void Dispose() override;
  void ShowWindow() override;

  void RefreshQuests();
  DailyQuestWindowData CollectDataFromWindow() const;

  // The current UTC time in Unix seconds.
  static std::int64_t Now();

 private:
  void EngineEventsOnTick();
  void DailyQuestWindowOnRefreshQuests() { RefreshQuests(); }
  DailyQuestData& Data() const { return dataContainer_.GetData<DailyQuestData>(); }
  std::int64_t Interval() const;

  DailyTaskDataProvider& dailyTaskDataProvider_;
  const DailyQuestsConfig& config_;
  utils::EngineEventsBroadcaster& engineEvents_;
  DailyQuestWindow& dailyQuestWindow_;
  common::DataContainer& dataContainer_;
  bool initialized_ = false;
  bool clockBehindReported_ = false;
};

}  // namespace game::common_modules::quests
