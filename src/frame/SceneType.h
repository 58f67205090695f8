#pragma once
// The game's scenes by name. The loading flow loads the working scenes by their type; a scene's name
// is the member's name ("Loading", "Game", "Ui"). "Splash" is the first scene and has no type: it is
// only ever loaded by name.
#include <string_view>

namespace game::frame {

enum class SceneType : int { Loading = 0, Game = 1, Ui = 2 };

inline constexpr std::string_view kSplashScene = "Splash";

constexpr std::string_view SceneName(SceneType type) {
  switch (type) {
    case SceneType::Loading:
      return "Loading";
    case SceneType::Game:
      return "Game";
    case SceneType::Ui:
      return "Ui";
  }
  return "Loading";
}

}  // namespace game::frame
