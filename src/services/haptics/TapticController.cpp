/*
 * Plays single pulses behind a switch and a rate limit, and looping patterns built from two tween
 * sequences. Initialize has to run first: it copies the type mappings that both vibrate methods
 * search, and until then every lookup fails with a logged error. The pattern sequences share one
 * id, through which Reset or a new pattern stops them.
 */
#include "services/haptics/TapticController.h"

#include <algorithm>

#include "gameplay/DataController.h"
#include "gameplay/data/PlayerData.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"

namespace game::services {

TapticController::TapticController(VibrationSettings& vibrationSettings, gameplay::DataController& dataController,
                                   platform::sdk::Haptics& haptics)
    : TapticController(vibrationSettings, dataController.PlayerData(), haptics) {}

TapticController::TapticController(VibrationSettings& vibrationSettings, gameplay::PlayerData& playerData,
                                   platform::sdk::Haptics& haptics)
    : vibrationSettings(vibrationSettings), playerData(playerData), haptics_(haptics) {}

// The tween callbacks hold this, so the lifetime they are linked to ends here.
TapticController::~TapticController() { lifetime_.End(); }

bool TapticController::IsVibrationEnable() const { return playerData.isHapticOn; }

void TapticController::SetIsVibrationEnable(bool value) { playerData.isHapticOn = value; }

void TapticController::Initialize() {
  // The lists are copies, so later edits to the settings' mappings need another Initialize; the
  // maximum frequency is read afresh on each pulse.
  continiousTapticDatas = vibrationSettings.ContiniousTapticDatas();
  discreteTapticDatas = vibrationSettings.DiscreteTapticDatas();
  if (!(vibrationSettings.MaxFrequency() > 0.0f))
    platform::log::Warning("haptics: maxFrequency {} lets no pulse through", vibrationSettings.MaxFrequency());
}

void TapticController::DiscreteVibrate(DiscreteTapticType customType) {
  if (!IsVibrationEnable()) return;
  const double now = platform::core::GetClock().TimeSinceStart();
  const float maxFrequency = vibrationSettings.MaxFrequency();
  // At 10 pulses per second the gap is 0.1 s: after a pulse at 5.00, one at 5.05 is dropped and
  // one at 5.20 plays. The negated comparison also rejects NaN and keeps zero out of the division.
  if (!(maxFrequency > 0.0f) || now - lastVibrateTime < 1.0 / maxFrequency) return;
  lastVibrateTime = now;
  auto data = std::find_if(discreteTapticDatas.begin(), discreteTapticDatas.end(),
                           [&](const DiscreteTapticData& d) { return d.CustomType() == customType; });
  if (data == discreteTapticDatas.end()) {
    platform::log::Error("haptics: no haptic kind for DiscreteTapticType {}", static_cast<int>(customType));
    return;
  }
  haptics_.Play(data->HapticType());
}

void TapticController::PatternVibrate(ContiniousTapticType customType) {
  auto data = std::find_if(continiousTapticDatas.begin(), continiousTapticDatas.end(),
                           [&](const ContiniousTapticData& d) { return d.CustomType() == customType; });
  if (data == continiousTapticDatas.end()) {
    platform::log::Error("haptics: no pattern for ContiniousTapticType {}", static_cast<int>(customType));
    return;
  }
  namespace tween = platform::tween;
  // Comes after the lookup, so an unmapped type leaves the running pattern alone.
  tween::Kill(tapticTweenID);
  const platform::sdk::HapticTypes kind = data->HapticType();
  const LoopTapticSettings timing = data->GetLoopTapticSettings();
  // Loops without end, pulse first and then the wait; only a kill stops it.
  tween::MakeSequence()
      .AppendCallback([this, kind] { haptics_.Play(kind); })
      .AppendInterval(timing.Delay())
      .SetLoops(-1)
      .SetId(tapticTweenID)
      .SetLink(lifetime_.Ref());
  // The stopper for the endless loop. It carries the same id, so a restart kills the old timer too
  // and it cannot cut the new pattern short.
  tween::MakeSequence()
      .AppendInterval(timing.Duration())
      .AppendCallback([this] { Reset(); })
      .SetId(tapticTweenID)
      .SetLink(lifetime_.Ref());
}

void TapticController::Reset() { platform::tween::Kill(tapticTweenID); }

}  // namespace game::services
