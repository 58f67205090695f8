#pragma once
// The designer's settings of the coin-flight reward: the burst's scatter and duration, the pause
// before the flights, each icon's flight time and the interval between launches, the icons' sprites
// and the currencies' sounds. A default-built record holds the game's values; the settings asset
// "CollectMoneyAnimationSettings" (content/Settings/CollectMoneyAnimationSettings.json, these member
// names) replaces what it names. Bound in the Game scene's context as one held instance.
//
// Units: scatter in whole world units of the UI (screen pixels), durations and the pause in seconds,
// the launch interval in milliseconds. The flight treats a negative duration, pause, interval or
// scatter as 0. Sprites are sprite names; sounds are clip names of the engine's resources.
#include <string>

#include "platform/json/Members.h"
#include "services/audio/SoundIds.h"

namespace game::gameplay {

struct CollectMoneyAnimationSettings {
  static constexpr const char* kResourceName = "CollectMoneyAnimationSettings";
  static constexpr const char* kContentPath = "Settings/CollectMoneyAnimationSettings.json";

  int XRandomInterval = 80;
  int YRandomInterval = 80;
  float FirstStepAnimationDuration = 0.3f;
  float SecondStepAnimationDuration = 0.5f;
  float DelayBetweenAnimations = 0.4f;
  int DelayBetweenMoving = 110;
  std::string CoinSprite = "coin";
  std::string RubySprite = "crystal";
  std::string CoinsClip = services::SoundIds::Coins;
  std::string RubyClip = services::SoundIds::Ruby;

  static void Describe(platform::json::Members<CollectMoneyAnimationSettings>& m) {
    using S = CollectMoneyAnimationSettings;
    m.Field("XRandomInterval", &S::XRandomInterval)
        .Field("YRandomInterval", &S::YRandomInterval)
        .Field("FirstStepAnimationDuration", &S::FirstStepAnimationDuration)
        .Field("SecondStepAnimationDuration", &S::SecondStepAnimationDuration)
        .Field("DelayBetweenAnimations", &S::DelayBetweenAnimations)
        .Field("DelayBetweenMoving", &S::DelayBetweenMoving)
        .Field("CoinSprite", &S::CoinSprite)
        .Field("RubySprite", &S::RubySprite)
        .Field("CoinsClip", &S::CoinsClip)
        .Field("RubyClip", &S::RubyClip);
  }
};

}  // namespace game::gameplay
