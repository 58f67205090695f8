#pragma once
// The game's haptic feedback: one pulse per feedback type through the haptics SDK, honouring the
// player's haptics switch and a global rate limit, and a looping pattern mode.
//
// What a caller may rely on:
//   - IsVibrationEnable reads and writes PlayerData.isHapticOn (true for a new player); writing does
//     nothing else.
//   - DiscreteVibrate(type): nothing while the switch is off (the rate limit's clock stays as it is).
//     Otherwise nothing when less than 1 / maxFrequency seconds of game time have passed since the last
//     pulse (lastVibrateTime starts at 0, so pulses in the first 1 / maxFrequency s after start are
//     dropped too): at most maxFrequency pulses per second over all types together. A pulse that passes
//     takes the current game time as the last one, then plays the kind of the first mapping of the type.
//     A type with no mapping logs an error and plays nothing (its time still counts). A maxFrequency
//     that is not above zero lets no pulse pass.
//   - PatternVibrate(type): stops a running pattern (every tween with the id "tapticLoop"), then plays
//     the type's kind with the next tween update and again every `delay` seconds from the call, until
//     `duration` seconds have passed or Reset() is called. It consults neither the switch nor the rate limit. A type with no
//     mapping logs an error and changes nothing.
//   - The pattern's tweens end with the controller.
// Bound in the game scene's context as a single, created at start and initialised by the context.
// Main thread only.
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"
#include "platform/sdk/haptics/Haptics.h"
#include "services/haptics/VibrationSettings.h"

namespace game::gameplay {
class DataController;
class PlayerData;
}  // namespace game::gameplay

namespace game::services {

class TapticController : public platform::di::IInitializable {
 public:
  static constexpr const char* tapticTweenID = "tapticLoop";

  using Deps = platform::di::Deps<VibrationSettings&, gameplay::DataController&, platform::sdk::Haptics&>;
  // Takes the saved player record from the progress service (the record is changed in place, never
  // replaced, so holding it is the same as asking every time).
  TapticController(VibrationSettings& vibrationSettings, gameplay::DataController& dataController,
                   platform::sdk::Haptics& haptics);
  TapticController(VibrationSettings& vibrationSettings, gameplay::PlayerData& playerData,
                   platform::sdk::Haptics& haptics);
  ~TapticController() override;
  TapticController(const TapticController&) = delete;
  TapticController& operator=(const TapticController&) = delete;

  bool IsVibrationEnable() const;
  void SetIsVibrationEnable(bool value);

  void Initialize() override;
  void DiscreteVibrate(DiscreteTapticType customType);
  void PatternVibrate(ContiniousTapticType customType);
  void Reset();

  double LastVibrateTime() const { return lastVibrateTime; }

 private:
  VibrationSettings& vibrationSettings;
  gameplay::PlayerData& playerData;
  platform::sdk::Haptics& haptics_;
  std::vector<ContiniousTapticData> continiousTapticDatas;
  std::vector<DiscreteTapticData> discreteTapticDatas;
  double lastVibrateTime = 0.0;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::services
