#pragma once
// Loads and unloads the game's scenes for the scene flow; one for the process (project context),
// without state of its own.
//   - LoadScene(name): the engine's single-mode load of the named scene (every open scene is replaced
//     at the next frame's scene step).
//   - LoadSceneAsync(type, mode): starts the engine's load of the scene named after the type with its
//     activation held back, then, once per frame, waits until the load's progress reaches 0.9 (where
//     a held load stops); then allows the activation and completes at once, without waiting for the
//     activation itself (the scene's context starts at a later scene step). A load the engine refuses
//     at once (no such scene) fails the task with std::runtime_error.
//   - UnloadSceneAsync(type): starts the engine's unload and returns without waiting.
// Main thread only.
#include <string_view>

#include "frame/SceneType.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Task.h"

namespace game::frame {

class SceneLoader {
 public:
  void LoadScene(std::string_view name);
  platform::tasks::Task<void> LoadSceneAsync(
      SceneType sceneType, platform::engine::LoadSceneMode mode = platform::engine::LoadSceneMode::Single);
  void UnloadSceneAsync(SceneType sceneType);
};

}  // namespace game::frame
