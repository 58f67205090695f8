#pragma once
// The builders of the game's four scenes (scene data: the objects each scene holds and the installers
// attached to its context), for the scene catalogue of the program:
//   BuildSplashScene   "Splash": SplashSceneInstaller;
//   BuildLoadingScene  "Loading": LoadingSceneInstaller;
//   BuildGameScene     "Game": the stage (gameplay/GameStage.h: the orbit camera, sun, ambient light,
//                      sky, clouds, placing and confetti effects; the build-button templates), the
//                      detail creation fabric, the audio objects; GameSceneInstaller;
//   BuildUiScene       "Ui": the root "Canvas" (screen space, scaled from the 1080x1920 reference)
//                      under which the windows go; UiSceneInstaller.
// Objects are made before the installers run, so the "from the scene" bindings find them and the
// scene's context injects them before they wake.
#include "platform/engine/SceneManager.h"

namespace game::frame {

void BuildSplashScene(platform::engine::SceneSetup& setup);
void BuildLoadingScene(platform::engine::SceneSetup& setup);
void BuildGameScene(platform::engine::SceneSetup& setup);
void BuildUiScene(platform::engine::SceneSetup& setup);

}  // namespace game::frame
