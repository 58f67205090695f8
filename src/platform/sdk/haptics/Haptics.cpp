/*
 * Checks a requested haptic kind against the enumeration's range and records it with the game time
 * of the call, logging it when the settings ask for that.
 */
#include "platform/sdk/haptics/Haptics.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace platform::sdk {

const char* ToString(HapticTypes kind) {
  switch (kind) {
    case HapticTypes::Selection:
      return "Selection";
    case HapticTypes::Success:
      return "Success";
    case HapticTypes::Warning:
      return "Warning";
    case HapticTypes::Failure:
      return "Failure";
    case HapticTypes::LightImpact:
      return "LightImpact";
    case HapticTypes::MediumImpact:
      return "MediumImpact";
    case HapticTypes::HeavyImpact:
      return "HeavyImpact";
    case HapticTypes::None:
      return "None";
  }
  return "?";
}

void Haptics::Play(HapticTypes kind) {
  const int value = static_cast<int>(kind);
  // A cast can put any int into the enum, so the number itself is tested: -1 or 8 is logged and
  // adds no pulse. The test relies on Selection and None staying the lowest and highest values.
  if (value < static_cast<int>(HapticTypes::Selection) || value > static_cast<int>(HapticTypes::None)) {
    log::Error("haptics: unknown haptic kind {}", value);
    return;
  }
  const double now = core::GetClock().TimeSinceStart();
  pulses_.push_back({kind, now});
  if (settings_.logPulses) log::Debug("haptics: {} at {:.3f} s", ToString(kind), now);
}

}  // namespace platform::sdk
