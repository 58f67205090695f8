#pragma once
// The parameters that every analytics event carries: the player's state at the moment of tracking.
//
// GetCommonParameters(eventName) builds a new map, in this order (the event name is not used):
//   "event_timestamp"  int64   UTC now as Unix milliseconds
//   "coins"            text    the wallet's "coins", AbbreviateNumber(amount, None, 2) ("0" when absent)
//   "gems"             text    the wallet's "ruby", formatted the same way
//   "level_id"         text    the current model's id; "" when there is no current model
//   "floor"            int32   CalculateModelFloor(level_id); absent when there is no current model
//   "level_number"     int32   PlayerData.level (models started) when above 0; otherwise the text ""
// CalculateModelFloor(modelId): the 1-based number of the first catalogue floor that holds the model
// (exact id match), 0 when no floor does.
// Main thread only.
#include <string_view>

#include "platform/core/ParamMap.h"
#include "platform/di/Deps.h"

namespace game::common {
class BaseUserProfileModel;
}
namespace game::gameplay {
class DataController;
}

namespace game::services {

class CommonParametersProvider {
 public:
  using Deps = platform::di::Deps<common::BaseUserProfileModel&, gameplay::DataController&>;
  CommonParametersProvider(common::BaseUserProfileModel& model, gameplay::DataController& dataController)
      : model_(model), dataController_(dataController) {}

  platform::core::ParamMap GetCommonParameters(std::string_view eventName) const;
  int CalculateModelFloor(std::string_view modelId) const;

 private:
  common::BaseUserProfileModel& model_;
  gameplay::DataController& dataController_;
};

}  // namespace game::services
