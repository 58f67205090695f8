/*
 * Turns taps into coins and keeps the bar that multiplies them. Taps push the filling up and the
 * frame tick pulls it down, both through one clamping setter, so the income calculation can read
 * it unchecked.
 */
#include "economy/Miner.h"

#include <algorithm>
#include <cmath>

#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "economy/MinerLevelModel.h"
#include "economy/TapProgressBarSettings.h"
#include "gameplay/input/IPlayerInput.h"
#include "platform/core/Clock.h"
#include "services/haptics/TapticController.h"

namespace game::economy {

Miner::Miner(gameplay::IPlayerInput& playerInput, TapProgressBarSettings& settings, services::TapticController& taptic,
             common::BaseUserProfileModel& profile, MinerLevelModel& levelModel)
    : playerInput_(playerInput), settings_(settings), taptic_(taptic), profile_(profile), levelModel_(levelModel) {}

Miner::~Miner() {
  if (subscribed_) playerInput_.UnsubscribeTap(*this);
}

void Miner::Initialize() {
  playerInput_.SubscribeTap(*this);
  subscribed_ = true;
}

void Miner::Dispose() {
  // The flag makes a second Dispose, or the destructor after Dispose, skip the unsubscribe.
  if (subscribed_) playerInput_.UnsubscribeTap(*this);
  subscribed_ = false;
}

void Miner::Tick() {
  SetProgressBarFilling(
      std::max(0.0f, progressBarFilling - settings_.ReductionSpeed() * platform::core::GetClock().DeltaTime()));
}

void Miner::OnTap(glm::vec2 position) {
  taptic_.DiscreteVibrate(services::DiscreteTapticType::Light);
  // The curve is read at the filling before this tap, but the payment below uses the filling after
  // it, so the tap that crosses a threshold already earns the higher multiplier.
  SetProgressBarFilling(progressBarFilling +
                        settings_.IncreaseSpeedCoefficient().Evaluate(progressBarFilling) * settings_.IncreaseSpeed());
  profile_.TryUpdateWallet(common::Currencies::COINS, CreditedTapIncome());
  Tap.Raise(position);
}

void Miner::SetProgressBarFilling(float value) {
  // NaN needs its own test because std::clamp would let it through, and every later sum would stay
  // NaN.
  progressBarFilling = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, kMaxFilling);
}

double Miner::TapIncome() const {
  int multiplier = 1;
  for (const float threshold : settings_.IncomeMultipliers()) {
    // With thresholds 0.5 and 1.0, a filling of 0.7 passes the first and stops at the second,
    // giving multiplier 2.
    if (progressBarFilling < threshold) break;
    ++multiplier;
  }
  return levelModel_.CurrentLevelData().TapIncome() * multiplier;
}

double Miner::CreditedTapIncome() const { return TapIncome() * (tapBonus_ ? tapBonus_() : 1.0); }

}  // namespace game::economy
