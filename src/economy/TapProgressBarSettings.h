#pragma once
// The designer's settings of the miner's tap-progress bar: how much each tap fills it (increaseSpeed
// times the curve read at the current filling, so the bar fills slower near the top), how fast it sinks
// by itself (reductionSpeed per second), and the fill levels at which each tap pays one more time its
// income (incomeMultipliers, read in array order; the play screen's tap bar draws one marker each).
//
// A default-built TapProgressBarSettings holds the game's designer values: brisk tapping (five taps a
// second) lifts the bar over the top threshold in about three seconds, four a second holds it near
// the second one, and a full bar (1.3) empties in two seconds. As a JSON settings asset it uses these
// member names. Bound in the Game scene's context as one held instance.
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/json/Members.h"

namespace game::economy {

struct TapProgressBarSettings {
  float increaseSpeed = 0.25f;
  float reductionSpeed = 0.65f;  // per second
  std::vector<float> incomeMultipliers = {0.3f, 0.6f, 1.0f};
  platform::engine::AnimationCurve increaseSpeedCoefficient =
      platform::engine::AnimationCurve::Linear(0.0f, 1.0f, 1.3f, 0.4f);

  float IncreaseSpeed() const { return increaseSpeed; }
  float ReductionSpeed() const { return reductionSpeed; }
  const std::vector<float>& IncomeMultipliers() const { return incomeMultipliers; }
  const platform::engine::AnimationCurve& IncreaseSpeedCoefficient() const { return increaseSpeedCoefficient; }

  static void Describe(platform::json::Members<TapProgressBarSettings>& m) {
    m.Field("increaseSpeed", &TapProgressBarSettings::increaseSpeed);
    m.Field("reductionSpeed", &TapProgressBarSettings::reductionSpeed);
    m.Field("incomeMultipliers", &TapProgressBarSettings::incomeMultipliers);
    m.Field("increaseSpeedCoefficient", &TapProgressBarSettings::increaseSpeedCoefficient);
  }
};

}  // namespace game::economy
