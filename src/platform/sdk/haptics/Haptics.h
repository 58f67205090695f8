#pragma once
// The simulated haptics SDK: the phone's haptic engine, which this machine does not have.
//
// Play(kind) asks for one haptic of a kind of the platform's enumeration (Selection 0 ... None 7). It
// never falls back to a plain vibration where a kind is unsupported: every kind in range is recorded as
// played as it is (None included, which a device would play as nothing). A value outside 0-7 (designer
// data carries the kind as an integer) is logged as an error and neither played nor recorded.
//
// Every pulse is recorded with the game time of the call (GetClock().TimeSinceStart()) for tests and
// scripted runs; with settings.logPulses (the desktop) each pulse also writes a debug line to the log.
// Main thread only.
#include <vector>

namespace platform::sdk {

enum class HapticTypes {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  None = 7
};
const char* ToString(HapticTypes kind);

struct HapticsSettings {
  bool logPulses = false;
};

class Haptics {
 public:
  struct Pulse {
    HapticTypes kind;
    double gameTime;  // seconds since start
    bool operator==(const Pulse&) const = default;
  };

  explicit Haptics(HapticsSettings settings = {}) : settings_(settings) {}
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;

  void Play(HapticTypes kind);

  // ---- recorder
  const std::vector<Pulse>& Pulses() const { return pulses_; }
  void ClearPulses() { pulses_.clear(); }

 private:
  HapticsSettings settings_;
  std::vector<Pulse> pulses_;
};

}  // namespace platform::sdk
