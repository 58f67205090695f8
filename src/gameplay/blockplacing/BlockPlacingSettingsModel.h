#pragma once
// The two numbers that change while a build button is held: the hold repeat's rate (purchases per
// second, rising with every repeat step) and the fly-in time of the next bought detail (falling with
// every step). The build buttons drive it; the fly-in reads the time when it starts.
//
// What a caller may rely on:
//   - Initialize and ResetPlacingTime put both back to the settings' base values: the rate to
//     baseHoldCount, the fly-in time to basePlacingTime.
//   - SetCurrentHoldCount keeps the rate within [baseHoldCount, "max_block_placing_frequency"]: a value
//     below the lower bound becomes it, else one above the upper bound becomes that. When the remote
//     maximum is below baseHoldCount the rate is the remote maximum (the upper bound wins), so a rising
//     rate ends there instead of alternating between the two. Then, whatever the settings and the remote
//     values, the rate is kept within [1, kMaxHoldCount]: no wait between repeats is infinite, negative
//     or shorter than a thousandth of a second. A value that is not a number leaves the rate as it was.
//   - SetCurrentPlacingTime keeps the time within [minPlacingTime, basePlacingTime] the same way (a
//     value below the lower bound becomes it, else one above the upper bound becomes that).
//   - CurrentHoldTime = 1 / CurrentHoldCount: the seconds between two slow repeats.
//   - DecreaseHoldDelayTime: the rate + "block_placing_change_speed"; DecreasePlacingTime: the time -
//     |basePlacingTime - minPlacingTime| / changeTimeValue (20 steps from base to minimum); both
//     through the setters.
// A Game-scene service. Main thread only.
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace game::config {
class GameRemoteConfig;
}

namespace game::gameplay {

struct BlockPlacingSettings;

class BlockPlacingSettingsModel : public platform::di::IInitializable {
 public:
  // The highest hold repeat rate, far above the shipped maximum: a remote value beyond it is not used.
  static constexpr float kMaxHoldCount = 1000.0f;

  using Deps = platform::di::Deps<BlockPlacingSettings&, config::GameRemoteConfig&>;
  BlockPlacingSettingsModel(BlockPlacingSettings& settings, config::GameRemoteConfig& remoteConfig);

  void Initialize() override { ResetPlacingTime(); }

  float CurrentHoldCount() const { return currentHoldCount; }
  void SetCurrentHoldCount(float value);
  float CurrentPlacingTime() const { return currentPlacingTime; }
  void SetCurrentPlacingTime(float value);
  float CurrentHoldTime() const { return 1.0f / currentHoldCount; }

  void ResetPlacingTime();
  void DecreaseHoldDelayTime();
  void DecreasePlacingTime();

  int changeTimeValue = 20;

 private:
  BlockPlacingSettings& settings;
  config::GameRemoteConfig& remoteConfig;
  float currentHoldCount = 1.0f;
  float currentPlacingTime = 0.0f;
};

}  // namespace game::gameplay
