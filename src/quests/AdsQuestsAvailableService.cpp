/*
 * Answers whether a reward offer can be taken now, from the player's economy data and the clock.
 */
#include "quests/AdsQuestsAvailableService.h"

#include <stdexcept>
#include <string>

#include "gameplay/DataController.h"
#include "platform/core/Clock.h"

namespace game::quests {

bool AdsQuestsAvailableService::IsAvailable(foundation::MonetizationAcceptedSignalSources source) {
  using S = foundation::MonetizationAcceptedSignalSources;
  const gameplay::EconomyData& economy = dataController_.PlayerData().economyData;
  switch (source) {
    case S::ParachuteGift:
    case S::X5:
      return true;
    case S::FortuneWheel:
      // The comparison is strict: at the exact reset time the wheel is still unavailable.
      return economy.wheelAdsResetTime < platform::core::GetClock().Now();
    case S::TimeTravel:
      return economy.timeTravelStage < 3;
  }
  // Reached only by a number outside the cases above.
  throw std::invalid_argument("Unknown ads quest: " + std::to_string(static_cast<int>(source)));
}

}  // namespace game::quests
