/*
 * Sets the starting times and incomes of a player's progress and names the members that are saved.
 * The remaining defaults come from the member initializers.
 */
#include "gameplay/data/PlayerData.h"

#include "platform/core/Clock.h"

namespace game::gameplay {

void PlayerData::InitDefaultData() {
  const auto& clock = platform::core::GetClock();
  // Replaces the local time set by EconomyData's constructor, because offline income is measured
  // in UTC; the time-travel reset stays local.
  economyData.lastOnlineTime = clock.UtcNow();
  economyData.resetTimeTravelTime = clock.Now();
  economyData.totalIdleIncome = 1.0;
  economyData.finishedIncome = 1.0;
}

void PlayerData::Describe(platform::json::Members<PlayerData>& m) {
  // Each nested record describes its own members, so a new field there needs no change here.
  m.Field("allModelProgressData", &PlayerData::allModelProgressData);
  m.Field("economyData", &PlayerData::economyData);
  m.Field("tutorialData", &PlayerData::tutorialData);
  m.Field("questsData", &PlayerData::questsData);
  m.Field("shopPlayerData", &PlayerData::shopPlayerData);
  m.Field("isFirstStart", &PlayerData::isFirstStart);
  m.Field("isRubyGiftTaken", &PlayerData::isRubyGiftTaken);
  m.Field("lastLevelId", &PlayerData::lastLevelId);
  m.Field("level", &PlayerData::level);
  m.Field("isMusicOn", &PlayerData::isMusicOn);
  m.Field("isSoundOn", &PlayerData::isSoundOn);
  m.Field("isHapticOn", &PlayerData::isHapticOn);
  m.Field("isRatedUs", &PlayerData::isRatedUs);
}

}  // namespace game::gameplay
