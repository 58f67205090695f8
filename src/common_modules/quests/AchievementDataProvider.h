#pragma once
// AchievementDataProvider: the saved progress of achievements, by task id. It holds no copy: every
// call reads the one AchievementsData record of the save container, so counters, claims and windows
// all see the same progress.
//
// What a caller may rely on:
//   - TryGetAchievement finds the record of an id (null and false when there is none); the record
//     stays where it is for the life of the process (AchievementsData never erases).
//   - AddAchievement adds a record and returns it; an id that has one already throws
//     std::runtime_error "Achievement : <id> already exist" and changes nothing.
#include "common/DataContainer.h"
#include "common_modules/quests/QuestSaveData.h"
#include "platform/di/Deps.h"

namespace game::common_modules::quests {

class AchievementDataProvider {
 public:
  using Deps = platform::di::Deps<common::DataContainer&>;
  explicit AchievementDataProvider(common::DataContainer& dataContainer) : dataContainer_(dataContainer) {}

  bool TryGetAchievement(int achievementId, AchievementData*& achievement) const;
  AchievementData& AddAchievement(int achievementId, AchievementData data);

 private:
  AchievementsData& Data() const { return dataContainer_.GetData<AchievementsData>(); }

  common::DataContainer& dataContainer_;
};

}  // namespace game::common_modules::quests
