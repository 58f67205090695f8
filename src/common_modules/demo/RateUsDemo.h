#pragma once
// The "rateus-demo" scene: the rate-us prompt with its three installers over the library's saved
// level: "Level +1" raises the level, "Show rate" asks for the prompt, which opens from the configured
// level on until the player rated with four or five stars. Paths: "RateCanvas/Buttons/LevelUp",
// "RateCanvas/Buttons/ShowRate", "RateCanvas/Level/Text", "RatePopupCanvas/Popup/Panel/Stars/Star[i]",
// ".../Panel/Rate", ".../Panel/Later".
namespace platform::engine {
struct SceneSetup;
}

namespace game::common_modules::demo {

struct RateUsDemo {
  static constexpr const char* kSceneName = "rateus-demo";
  static void Build(platform::engine::SceneSetup& setup);
};

}  // namespace game::common_modules::demo
