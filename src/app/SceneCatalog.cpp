/*
 * Collects installer makers, scene steps and demo builders, then hands them to the project context
 * and the scene manager. A caller fills a catalog first; GameCatalog does so for the real game,
 * and its result can still be added to. InstallProject and RegisterScenes come after that: they
 * leave the catalog unchanged and pass on new installers and copied builders, so a step added
 * later does not reach scenes already registered. Game scenes and demo scenes are kept apart by
 * name, and a name on the wrong side throws std::logic_error.
 */
#include "app/SceneCatalog.h"

#include <memory>
#include <stdexcept>

#include "app/DemoScenes.h"
#include "app/Sdks.h"
#include "common_modules/demo/InputDemo.h"
#include "common_modules/demo/RateUsDemo.h"
#include "common_modules/demo/ShopDemo.h"
#include "common_modules/quests/QuestsDemoScene.h"
#include "frame/GameScenes.h"
#include "frame/ProjectInstallers.h"
#include "frame/ProjectSdks.h"
#include "platform/di/Container.h"
#include "techart/demo/TechArtDemoScenes.h"

// Sections: SceneCatalog · the game's composition (the run's SDKs for the project installers) · GameCatalog

namespace app {
namespace {

namespace di = platform::di;
namespace engine = platform::engine;

// Keeps the names of the two maps disjoint, so RegisterScenes never registers one name twice.
// RegisterScenes lists the same four names in its loop: a further game scene has to be added in
// both places.
bool IsGameScene(std::string_view name) {
  return name == SceneCatalog::kSplash || name == SceneCatalog::kLoading || name == SceneCatalog::kGame ||
         name == SceneCatalog::kUi;
}

}  // namespace

// Takes a maker rather than an installer, so InstallProject can stay const and make new installers
// on each call.
void SceneCatalog::AddProjectInstaller(InstallerMaker make) { project_.push_back(std::move(make)); }

void SceneCatalog::AddToScene(std::string_view scene, engine::SceneBuilder step) {
  if (!IsGameScene(scene)) throw std::logic_error("AddToScene: \"" + std::string(scene) + "\" is not a game scene");
  steps_[std::string(scene)].push_back(std::move(step));
}

void SceneCatalog::AddDemoScene(std::string name, engine::SceneBuilder builder) {
  if (IsGameScene(name)) throw std::logic_error("AddDemoScene: \"" + name + "\" is a game scene");
  // A second demo scene of the same name replaces the first without an error.
  demos_[std::move(name)] = std::move(builder);
}

bool SceneCatalog::HasDemoScene(std::string_view name) const { return demos_.find(name) != demos_.end(); }

std::vector<std::string> SceneCatalog::DemoSceneNames() const {
  std::vector<std::string> names;
  // The map's order: names come out sorted, whatever order they were added in.
  for (const auto& [name, _] : demos_) names.push_back(name);
  return names;
}

void SceneCatalog::InstallProject(platform::di::Context& project) const {
  for (const auto& make : project_) project.AddInstaller(make());
}

void SceneCatalog::RegisterScenes(engine::SceneManager& scenes) const {
  for (std::string_view name : {kSplash, kLoading, kGame, kUi}) {
    std::vector<engine::SceneBuilder> steps;
    // A game scene without steps is still registered, with a builder that does nothing. The steps
    // are copied, so the registered builder does not need the catalog to stay alive.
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

// ---- the game's composition

namespace {

// Binds the run's SDKs as the project installers take them (the program binds its Sdks ahead).
class ProjectSdksInstaller : public di::Installer {
 public:
  void InstallBindings(di::Container& c) override {
    // Needs the program's Sdks to be bound by the time this installer runs.
    Sdks& sdks = c.Resolve<Sdks>();
    c.Bind<game::frame::ProjectSdks>().FromInstance(std::make_unique<game::frame::ProjectSdks>(game::frame::ProjectSdks{
        sdks.backend, sdks.analytics, sdks.haptics, sdks.ads, sdks.notifications, sdks.review}));
  }
};

}  // namespace

// ---- GameCatalog

SceneCatalog GameCatalog() {
  SceneCatalog catalog;
  // Added ahead of the game's own installers, which take the SDKs as ProjectSdks.
  catalog.AddProjectInstaller([] { return std::make_unique<ProjectSdksInstaller>(); });
  for (auto& make : game::frame::ProjectInstallers()) catalog.AddProjectInstaller(std::move(make));
  catalog.AddToScene(SceneCatalog::kSplash, game::frame::BuildSplashScene);
  catalog.AddToScene(SceneCatalog::kLoading, game::frame::BuildLoadingScene);
  catalog.AddToScene(SceneCatalog::kGame, game::frame::BuildGameScene);
  catalog.AddToScene(SceneCatalog::kUi, game::frame::BuildUiScene);
  AddDemoScenes(catalog);
  // The library modules' demo scenes (the game attaches none of them).
  {
    using namespace game::common_modules::demo;
    catalog.AddDemoScene(ShopDemo::kSceneName, [](engine::SceneSetup& s) { ShopDemo::Build(s); });
    // One builder serves two scene names: the flag is false for the touch scene and true for the
    // mouse scene.
    catalog.AddDemoScene(InputDemo::kTouchScene, [](engine::SceneSetup& s) { InputDemo::Build(s, false); });
    catalog.AddDemoScene(InputDemo::kMouseScene, [](engine::SceneSetup& s) { InputDemo::Build(s, true); });
    catalog.AddDemoScene(RateUsDemo::kSceneName, [](engine::SceneSetup& s) { RateUsDemo::Build(s); });
    catalog.AddDemoScene(game::common_modules::quests::kQuestsDemoScene,
                         game::common_modules::quests::BuildQuestsDemoScene);
  }
  // The tech-art library's demo scenes ("techart-batching", ...).
  for (auto& scene : game::techart::demo::DemoScenes()) catalog.AddDemoScene(scene.name, std::move(scene.builder));
  return catalog;
}

}  // namespace app
