/*
 * Takes a snapshot of wallet, current model and progress for an event and returns it as a new map.
 * GetCommonParameters reads the live profile and game data on each call and keeps nothing, so two
 * calls may differ. It relies on CalculateModelFloor to turn the current model's id into a floor
 * number.
 */
#include "services/analytics/CommonParametersProvider.h"

#include <string>

#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "common/CustomCurrencies.h"
#include "foundation/DoubleExtension.h"
#include "gameplay/DataController.h"
#include "gameplay/LocationData.h"
#include "platform/core/Clock.h"
#include "services/analytics/AnalyticsNames.h"
#include "services/analytics/DateTimeExtensions.h"

namespace game::services {

using foundation::DoubleExtension;
using P = Parameters;

platform::core::ParamMap CommonParametersProvider::GetCommonParameters(std::string_view eventName) const {
  (void)eventName;
  platform::core::ParamMap parameters;
  parameters.Set(P::EventTimestamp, DateTimeExtensions::NowUnixWithMillis(platform::core::GetClock().UtcNow()));
  parameters.Set(P::Coins, DoubleExtension::AbbreviateNumber(model_.GetCurrencyCount(common::Currencies::COINS),
                                                             DoubleExtension::RoundExtensionType::None, 2));
  parameters.Set(P::Gems, DoubleExtension::AbbreviateNumber(model_.GetCurrencyCount(common::CustomCurrencies::RUBY),
                                                            DoubleExtension::RoundExtensionType::None, 2));
  // May be null, so each use of it below is guarded.
  const gameplay::LevelData* current = dataController_.CurrentLevel();
  parameters.Set(P::LevelId, current ? current->levelId : std::string());
  if (current) parameters.Set(P::Floor, std::int32_t{CalculateModelFloor(current->levelId)});
  const int level = dataController_.PlayerData().level;
  if (level > 0) {
    parameters.Set(P::LevelNumber, std::int32_t{level});
  } else {
    // Empty text keeps the key present when no model has been started, unlike floor, which is left
    // out.
    parameters.Set(P::LevelNumber, "");
  }
  return parameters;
}

// A linear search in catalogue order. A model found in the second floor has i = 1 and returns 2,
// which leaves 0 free to mean "not found".
int CommonParametersProvider::CalculateModelFloor(std::string_view modelId) const {
  const auto& floors = dataController_.LocationData().FloorData();
  for (std::size_t i = 0; i < floors.size(); ++i) {
    for (const auto& level : floors[i].LevelDatas()) {
      // Null catalogue entries are skipped rather than ending the search.
      if (level && level->levelId == modelId) return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

}  // namespace game::services
