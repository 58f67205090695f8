#pragma once
// Designer settings of the touch input, read by the mouse variant only: how far (a fraction of the
// screen) a short click may move and still be a tap, and how long a press lasts before it holds.
// Designer data: the game scene's installer holds the instance; as a JSON asset it uses these member
// names.
#include "platform/json/Members.h"

namespace game::gameplay {

struct PlayerInputSettings {
  float editorMoveThreshold = 0.01f;
  float holdDelay = 0.2f;  // seconds

  static void Describe(platform::json::Members<PlayerInputSettings>& m) {
    m.Field("editorMoveThreshold", &PlayerInputSettings::editorMoveThreshold);
    m.Field("holdDelay", &PlayerInputSettings::holdDelay);
  }
};

}  // namespace game::gameplay
