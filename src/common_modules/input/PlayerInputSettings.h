#pragma once
// Designer settings of the library's generic touch input (the JSON resource "PlayerInputSettings"):
// the smallest per-frame movement, as a fraction of the screen, that counts as a drag, and the seconds
// a finger must rest before it raises holds. Not the game's own input settings (gameplay/input).
#include "platform/json/Members.h"

namespace game::common_modules::input {

struct PlayerInputSettings {
  static constexpr const char* kResourceName = "PlayerInputSettings";

  float moveThreshold = 0.01f;
  float holdDelay = 0.2f;

  float MoveThreshold() const { return moveThreshold; }
  float HoldDelay() const { return holdDelay; }

  static void Describe(platform::json::Members<PlayerInputSettings>& m) {
    m.Field("moveThreshold", &PlayerInputSettings::moveThreshold);
    m.Field("holdDelay", &PlayerInputSettings::holdDelay);
  }
};

}  // namespace game::common_modules::input
