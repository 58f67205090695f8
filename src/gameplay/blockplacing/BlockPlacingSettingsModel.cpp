#include "gameplay/blockplacing/BlockPlacingSettingsModel.h"

#include <algorithm>
#include <cmath>

#include "config/GameRemoteConfig.h"
#include "gameplay/blockplacing/BlockPlacingSettings.h"

namespace game::gameplay {
namespace {

// Below the lower bound: the lower bound; otherwise above the upper bound: the upper bound.
float ClampLowerFirst(float value, float lower, float upper) {
  if (value < lower) return lower;
  if (value > upper) return upper;
  return value;
}

// Whatever the designer's and the remote values, a rate of at least one request a second.
float SafeRate(float value) { return std::clamp(value, 1.0f, BlockPlacingSettingsModel::kMaxHoldCount); }

}  // namespace

BlockPlacingSettingsModel::BlockPlacingSettingsModel(BlockPlacingSettings& settings_,
                                                     config::GameRemoteConfig& remoteConfig_)
    : settings(settings_), remoteConfig(remoteConfig_) {}

void BlockPlacingSettingsModel::SetCurrentHoldCount(float value) {
  if (std::isnan(value)) return;
  const auto lower = static_cast<float>(settings.baseHoldCount);
  const auto upper = static_cast<float>(remoteConfig.blockPlacingMaxHoldCount);
  // When the bounds cross, the remote maximum is where a rising rate ends.
  const float bounded = lower > upper ? std::min(std::max(value, lower), upper) : ClampLowerFirst(value, lower, upper);
  currentHoldCount = SafeRate(bounded);
}

void BlockPlacingSettingsModel::SetCurrentPlacingTime(float value) {
  currentPlacingTime = ClampLowerFirst(value, settings.minPlacingTime, settings.basePlacingTime);
}

void BlockPlacingSettingsModel::ResetPlacingTime() {
  currentPlacingTime = settings.basePlacingTime;
  currentHoldCount = SafeRate(static_cast<float>(settings.baseHoldCount));
}

void BlockPlacingSettingsModel::DecreaseHoldDelayTime() {
  SetCurrentHoldCount(currentHoldCount + remoteConfig.blockPlacingReachSpeed);
}

void BlockPlacingSettingsModel::DecreasePlacingTime() {
  const float step =
      std::fabs(settings.basePlacingTime - settings.minPlacingTime) / static_cast<float>(changeTimeValue);
  SetCurrentPlacingTime(currentPlacingTime - step);
}

}  // namespace game::gameplay
