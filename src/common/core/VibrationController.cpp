/*
 * Caches the player's vibration switch from the preferences and checks it before each haptic; the
 * cached value is false until Initialize has run.
 */
#include "common/core/VibrationController.h"

#include "platform/core/Preferences.h"

namespace game::common {

void VibrationController::Initialize() {
  isVibrationEnabled = platform::core::GetPreferences().GetInt(isVibrationEnabledKey, 1) == 1;
}

// The cached value changes first, so the next PlayVibration obeys it without reading preferences.
void VibrationController::SetIsVibrationEnabled(bool value) {
  isVibrationEnabled = value;
  platform::core::Preferences& preferences = platform::core::GetPreferences();
  preferences.SetInt(isVibrationEnabledKey, value ? 1 : 0);
  preferences.Save();
}

void VibrationController::PlayVibration(platform::sdk::HapticTypes hapticTypes, bool isEnabledOnAndroid) {
  if (isVibrationEnabled && isEnabledOnAndroid) haptics_.Play(hapticTypes);
}

}  // namespace game::common
