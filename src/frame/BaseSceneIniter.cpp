/*
 * Starts the splash scene's flow, which simply requests the loading scene.
 */
#include "frame/BaseSceneIniter.h"

#include "frame/SceneLoader.h"
#include "frame/SceneType.h"

namespace game::frame {

void SplashSceneIniter::RunSceneFlow() { sceneLoader_.LoadScene(SceneName(SceneType::Loading)); }

}  // namespace game::frame
