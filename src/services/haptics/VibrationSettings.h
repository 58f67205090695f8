#pragma once
// The designer's haptics settings: which platform haptic kind each of the game's feedback types plays,
// the global rate limit, and the timing of the looping patterns.
//
// Game types: DiscreteTapticType (one pulse) and ContiniousTapticType (a pattern). Each record exposes
// its fields read-only under the PascalCase names. A default-built VibrationSettings holds the game's
// designer values (every discrete type mapped, at most 10 pulses per second); a settings asset read
// from JSON (exact member names, enums as integers) replaces what it names.
#include <vector>

#include "platform/json/Members.h"
#include "platform/sdk/haptics/Haptics.h"

namespace game::services {

using platform::sdk::HapticTypes;

enum class DiscreteTapticType { Light = 0, Medium = 1, Heavy = 2, Failure = 3, Warning = 4, UnlockObject = 5 };
enum class ContiniousTapticType { Name1 = 0, Name2 = 1, Name3 = 2 };

struct LoopTapticSettings {
  float duration = 1.0f;  // seconds the pattern runs
  float delay = 0.1f;     // seconds between two pulses

  float Duration() const { return duration; }
  float Delay() const { return delay; }

  static void Describe(platform::json::Members<LoopTapticSettings>& m) {
    m.Field("duration", &LoopTapticSettings::duration);
    m.Field("delay", &LoopTapticSettings::delay);
  }
};

struct DiscreteTapticData {
  DiscreteTapticType customType = DiscreteTapticType::Light;
  HapticTypes hapticTypes = HapticTypes::LightImpact;

  DiscreteTapticType CustomType() const { return customType; }
  HapticTypes HapticType() const { return hapticTypes; }

  static void Describe(platform::json::Members<DiscreteTapticData>& m) {
    m.Field("customType", &DiscreteTapticData::customType);
    m.Field("hapticTypes", &DiscreteTapticData::hapticTypes);
  }
};

struct ContiniousTapticData {
  ContiniousTapticType customType = ContiniousTapticType::Name1;
  HapticTypes hapticTypes = HapticTypes::LightImpact;
  LoopTapticSettings loopTapticSettings;

  ContiniousTapticType CustomType() const { return customType; }
  HapticTypes HapticType() const { return hapticTypes; }
  const LoopTapticSettings& GetLoopTapticSettings() const { return loopTapticSettings; }

  static void Describe(platform::json::Members<ContiniousTapticData>& m) {
    m.Field("customType", &ContiniousTapticData::customType);
    m.Field("hapticTypes", &ContiniousTapticData::hapticTypes);
    m.Field("loopTapticSettings", &ContiniousTapticData::loopTapticSettings);
  }
};

struct VibrationSettings {
  float maxFrequency = 10.0f;  // pulses per second, over all discrete types together
  std::vector<ContiniousTapticData> continiousTapticDatas{
      {ContiniousTapticType::Name1, HapticTypes::LightImpact, {1.0f, 0.1f}},
      {ContiniousTapticType::Name2, HapticTypes::MediumImpact, {1.0f, 0.15f}},
      {ContiniousTapticType::Name3, HapticTypes::HeavyImpact, {1.0f, 0.2f}},
  };
  std::vector<DiscreteTapticData> discreteTapticDatas{
      {DiscreteTapticType::Light, HapticTypes::LightImpact}, {DiscreteTapticType::Medium, HapticTypes::MediumImpact},
      {DiscreteTapticType::Heavy, HapticTypes::HeavyImpact}, {DiscreteTapticType::Failure, HapticTypes::Failure},
      {DiscreteTapticType::Warning, HapticTypes::Warning},   {DiscreteTapticType::UnlockObject, HapticTypes::Success},
  };

  float MaxFrequency() const { return maxFrequency; }
  const std::vector<ContiniousTapticData>& ContiniousTapticDatas() const { return continiousTapticDatas; }
  const std::vector<DiscreteTapticData>& DiscreteTapticDatas() const { return discreteTapticDatas; }

  static void Describe(platform::json::Members<VibrationSettings>& m) {
    m.Field("maxFrequency", &VibrationSettings::maxFrequency);
    m.Field("continiousTapticDatas", &VibrationSettings::continiousTapticDatas);
    m.Field("discreteTapticDatas", &VibrationSettings::discreteTapticDatas);
  }
};

}  // namespace game::services
