#pragma once
// The colour pair that describes a sky: the gradient's top and bottom colours. A default-built
// SkyboxColors is the game's daytime sky (the colours the Game scene's sky starts with); as a JSON
// settings asset it uses these member names.
#include "platform/engine/Color.h"
#include "platform/json/Members.h"

namespace game::gameplay {

struct SkyboxColors {
  platform::engine::Color topColor{0.36f, 0.62f, 0.93f, 1.0f};
  platform::engine::Color botColor{0.86f, 0.93f, 0.99f, 1.0f};

  const platform::engine::Color& TopColor() const { return topColor; }
  const platform::engine::Color& BotColor() const { return botColor; }

  static void Describe(platform::json::Members<SkyboxColors>& m) {
    m.Field("topColor", &SkyboxColors::topColor);
    m.Field("botColor", &SkyboxColors::botColor);
  }
};

}  // namespace game::gameplay
