#pragma once
// The HUD of the Ui scene as scene data: BuildHud makes it under the scene's canvas and returns its
// HudView (the "from the scene" binding finds it). Objects, by path from the canvas:
//   Hud                              the whole screen, takes no touches
//     Coins (pulses)  Icon (toCoin)  Count           the coins held
//     Crystals        Icon (toRuby)  Count           the crystals held
//     Income          Coin  Count ("/sec")  Sparkles  the idle income (coinBackImage, two pictures)
//     Multiplier      Text ("x5")                    while a bonus runs
//     Timer           Clock  Text ("04m 09s")        while a bonus runs
//     LevelupBar      Level ("LEVEL n")  Track/Fill  RewardButton (Icon, Particle)
// On the 1080 x 1920 reference, inside a 48-unit safe band at the top and 36-unit side margins.
// Main thread.
namespace platform::engine {
class Transform;
}

namespace game::ui {

class HudView;

struct HudLayout {
  static constexpr float kTopBand = 48.0f;
  static constexpr float kSideMargin = 36.0f;

  static HudView& BuildHud(platform::engine::Transform& canvas);
};

}  // namespace game::ui
