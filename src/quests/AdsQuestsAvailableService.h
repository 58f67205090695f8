#pragma once
// AdsQuestsAvailableService: which reward offers the player can take now, for choosing an advertisement
// quest. The parachute gift and the five-fold profit always; the wheel of fortune while its
// advertisement spin is off cooldown (EconomyData.wheelAdsResetTime earlier than local now); time
// travel while fewer than 3 of its rewards were claimed in the current cycle (timeTravelStage < 3).
// IsAvailable of any other value throws std::invalid_argument "Unknown ads quest: {value}".
// A single of the Game scene's container. Main thread only.
#include "foundation/Signals.h"
#include "platform/di/Deps.h"

namespace game::economy {
class MinerBoostModel;
}
namespace game::gameplay {
class DataController;
}

namespace game::quests {

class AdsQuestsAvailableService {
 public:
  using Deps = platform::di::Deps<economy::MinerBoostModel&, gameplay::DataController&>;
  AdsQuestsAvailableService(economy::MinerBoostModel& minerBoostModel, gameplay::DataController& dataController)
      : dataController_(dataController) {
    (void)minerBoostModel;  // taken, not used
  }

  bool IsAvailable(foundation::MonetizationAcceptedSignalSources source);

 private:
  gameplay::DataController& dataController_;
};

}  // namespace game::quests
