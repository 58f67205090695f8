#pragma once
// "reward_inseconds": how many seconds of idle income each reward popup pays, read with the general
// reader (names without regard to case):
//   {"timetravel": [stage seconds...], "startermoney": s, "x5income": x, "parachutegift": g, "levelup": l}
#include <vector>

#include "platform/json/Members.h"

namespace game::config {

struct MonetizationRewardsRemoteData {
  std::vector<double> TimeTravelSeconds;  // one entry per time-travel stage
  double StartMoneySeconds = 0;
  double X5IncomeSeconds = 0;
  double ParachuteGiftSeconds = 0;
  double LevelupSeconds = 0;

  static void Describe(platform::json::Members<MonetizationRewardsRemoteData>& m) {
    using R = MonetizationRewardsRemoteData;
    m.Field("timetravel", &R::TimeTravelSeconds)
        .Field("startermoney", &R::StartMoneySeconds)
        .Field("x5income", &R::X5IncomeSeconds)
        .Field("parachutegift", &R::ParachuteGiftSeconds)
        .Field("levelup", &R::LevelupSeconds);
  }
};

}  // namespace game::config
