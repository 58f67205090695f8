/*
 * Registers a scene with an empty set-up, loads it additively and runs one frame on it.
 */
#include "support/SceneWorld.h"

#include "platform/engine/SceneManager.h"

namespace testsupport {

SceneWorld::SceneWorld() {
  world.Scenes().Register("Test", [](platform::engine::SceneSetup&) {});
  world.Scenes().LoadSceneAsync("Test", platform::engine::LoadSceneMode::Additive);
  runtime.RunFrame();
}

}  // namespace testsupport
