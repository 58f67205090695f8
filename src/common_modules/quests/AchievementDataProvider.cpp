/*
 * Looks up and adds achievement records directly in the saved map.
 */
#include "common_modules/quests/AchievementDataProvider.h"

#include <stdexcept>
#include <string>

namespace game::common_modules::quests {

bool AchievementDataProvider::TryGetAchievement(int achievementId, AchievementData*& achievement) const {
  auto& map = Data().Achievements;
  // Uses find because operator[] would insert an empty record into the saves for an unknown id.
  const auto it = map.find(achievementId);
  achievement = it == map.end() ? nullptr : &it->second;
  return achievement != nullptr;
}

AchievementData& AchievementDataProvider::AddAchievement(int achievementId, AchievementData data) {
  // One emplace both tests and inserts: an existing entry is left untouched and added comes back
  // false.
  const auto [it, added] = Data().Achievements.emplace(achievementId, data);
  if (!added) throw std::runtime_error("Achievement : " + std::to_string(achievementId) + " already exist");
  return it->second;
}

}  // namespace game::common_modules::quests
