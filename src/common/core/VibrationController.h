#pragma once
// The common library's switchable haptics: the player's vibration switch kept in the key-value
// preferences, and one haptic played through the haptics SDK when the switch allows it.
//
// What a caller may rely on:
//   - Initialize() (the container's initialize step) reads the switch: on unless the stored integer
//     under "isVibrationEnabledKey" is something other than 1, so haptics are on by default.
//   - Setting IsVibrationEnabled stores 1 or 0 under the key and saves the preferences at once, so the
//     next start reads what the player chose.
//   - PlayVibration plays the kind (no fallback to a plain vibration) only while the switch is on and
//     isEnabledOnAndroid is true.
// The game's own haptics go through TapticController; this is the library's service. Main thread.
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"
#include "platform/sdk/haptics/Haptics.h"

namespace game::common {

class VibrationController : public platform::di::IInitializable {
 public:
  static constexpr const char* isVibrationEnabledKey = "isVibrationEnabledKey";

  using Deps = platform::di::Deps<platform::sdk::Haptics&>;
  explicit VibrationController(platform::sdk::Haptics& haptics) : haptics_(haptics) {}

  void Initialize() override;

  bool IsVibrationEnabled() const { return isVibrationEnabled; }
  void SetIsVibrationEnabled(bool value);

  void PlayVibration(platform::sdk::HapticTypes hapticTypes, bool isEnabledOnAndroid = true);

 private:
  platform::sdk::Haptics& haptics_;
  bool isVibrationEnabled = false;
};

}  // namespace game::common
