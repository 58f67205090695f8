#include "app/SceneCatalog.h"

#include <stdexcept>

#include "app/BootFlow.h"

namespace app {
namespace {

namespace engine = platform::engine;

bool IsGameScene(std::string_view name) {
  return name == SceneCatalog::kSplash || name == SceneCatalog::kLoading || name == SceneCatalog::kGame ||
         name == SceneCatalog::kUi;
}

}  // namespace

void SceneCatalog::AddProjectInstaller(InstallerMaker make) { project_.push_back(std::move(make)); }

void SceneCatalog::AddToScene(std::string_view scene, engine::SceneBuilder step) {
  if (!IsGameScene(scene)) throw std::logic_error("AddToScene: \"" + std::string(scene) + "\" is not a game scene");
  steps_[std::string(scene)].push_back(std::move(step));
}

void SceneCatalog::AddDemoScene(std::string name, engine::SceneBuilder builder) {
  if (IsGameScene(name)) throw std::logic_error("AddDemoScene: \"" + name + "\" is a game scene");
  demos_[std::move(name)] = std::move(builder);
}

bool SceneCatalog::HasDemoScene(std::string_view name) const { return demos_.find(name) != demos_.end(); }

std::vector<std::string> SceneCatalog::DemoSceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, _] : demos_) names.push_back(name);
  return names;
}

void SceneCatalog::InstallProject(platform::di::Context& project) const {
  for (const auto& make : project_) project.AddInstaller(make());
}

void SceneCatalog::RegisterScenes(engine::SceneManager& scenes) const {
  for (std::string_view name : {kSplash, kLoading, kGame, kUi}) {
    std::vector<engine::SceneBuilder> steps;
    if (auto it = steps_.find(name); it != steps_.end()) steps = it->second;
    engine::SceneOptions options;
    if (name == kUi) options.parentScene = std::string(kGame);
    scenes.Register(
        std::string(name),
        [steps = std::move(steps)](engine::SceneSetup& setup) {
          for (const auto& step : steps) step(setup);
        },
        std::move(options));
  }
  for (const auto& [name, builder] : demos_) scenes.Register(name, builder);
}

SceneCatalog GameCatalog() {
  SceneCatalog catalog;
  AddBootFlow(catalog);
  // The game's modules add their installers and scene content here.
  return catalog;
}

}  // namespace app
