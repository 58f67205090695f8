/*
 * Turns scene types into names and passes the work to the engine's scene manager.
 */
#include "frame/SceneLoader.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/tasks/Delay.h"

namespace game::frame {

namespace engine = platform::engine;

void SceneLoader::LoadScene(std::string_view name) { engine::GetSceneManager().LoadScene(name); }

platform::tasks::Task<void> SceneLoader::LoadSceneAsync(SceneType sceneType, engine::LoadSceneMode mode) {
  // The view points at a string literal, so it stays valid across the awaits below.
  const std::string_view name = SceneName(sceneType);
  const std::shared_ptr<engine::AsyncOperation> operation = engine::GetSceneManager().LoadSceneAsync(name, mode);
  operation->SetAllowSceneActivation(false);
  while (operation->Progress() < 0.9f) {
    // An operation that is done while still below 0.9 was refused; without this test the loop
    // would wait for ever.
    if (operation->IsDone()) throw std::runtime_error("the scene \"" + std::string(name) + "\" cannot be loaded");
    co_await platform::tasks::NextFrame();
  }
  operation->SetAllowSceneActivation(true);
}

void SceneLoader::UnloadSceneAsync(SceneType sceneType) {
  engine::GetSceneManager().UnloadSceneAsync(SceneName(sceneType));
}

}  // namespace game::frame
