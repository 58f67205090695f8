/*
 * Runs a SceneCatalog against a real world and its dependency contexts. Each test fills the
 * catalog first, then Start installs the project part, registers the scenes and starts the project
 * context, and Load brings a scene in by running frames. What the build steps and installers did
 * is read back from a log, a flag or the resolved services.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/SceneCatalog.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"

namespace {

namespace di = platform::di;
namespace engine = platform::engine;
using app::SceneCatalog;
using Log = std::vector<std::string>;

struct GameService {};

// A Ui service that needs a service of the Game scene.
struct UiService : di::IInitializable {
  using Deps = di::Deps<GameService&>;
  // Keeps the address of the injected service, so the test can tell which context supplied it.
  explicit UiService(GameService& g) : game(&g) {}
  void Initialize() override { ++initialized; }
  GameService* game;
  static inline int initialized = 0;
};

template <class T>
struct SingleInstaller : di::Installer {
  // NonLazy has the service created with its context, which is why initialized can be 1 before the
  // test resolves UiService itself.
  void InstallBindings(di::Container& c) override { c.BindInterfacesAndSelfTo<T>().AsSingle().NonLazy(); }
};

class SceneCatalogTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the scheduler outlives the world,
  // and the world outlives the runtime that refers to it.
  platform::tasks::ScopedScheduler scheduler;
  engine::World world;
  engine::Runtime runtime{world};
  di::Context project{"Project"};

  void Start(const SceneCatalog& catalog) {
    catalog.InstallProject(project);
    catalog.RegisterScenes(world.Scenes());
    world.Scenes().StartProjectContext(project);
  }
  void Load(std::string_view scene) {
    world.Scenes().LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
    // The load is asynchronous and advances with the frames, so the scene can be looked up only
    // after some have run.
    for (int i = 0; i < 3; ++i) runtime.RunFrame();
  }
};

}  // namespace

TEST_F(SceneCatalogTest, SceneStepsRunInOrderAndTheUiContextResolvesFromTheGameContext) {
  Log log;
  SceneCatalog catalog;
  catalog.AddToScene(SceneCatalog::kGame, [](engine::SceneSetup& s) {
    s.context.AddInstaller(std::make_unique<SingleInstaller<GameService>>());
  });
  catalog.AddToScene(SceneCatalog::kUi, [&](engine::SceneSetup& s) {
    log.push_back("first in " + s.scene.Name());
    s.context.AddInstaller(std::make_unique<SingleInstaller<UiService>>());
  });
  catalog.AddToScene(SceneCatalog::kUi, [&](engine::SceneSetup& s) { log.push_back("second in " + s.scene.Name()); });
  // The project binds a GameService too, so UiService has two possible providers and the last
  // check can tell them apart.
  catalog.AddProjectInstaller([&] {
    log.push_back("project installer");
    return std::make_unique<SingleInstaller<GameService>>();
  });
  Start(catalog);
  // The counter is static and outlives a test, so it is set to zero before the scenes load.
  UiService::initialized = 0;
  Load(SceneCatalog::kGame);
  Load(SceneCatalog::kUi);

  EXPECT_EQ(log, (Log{"project installer", "first in Ui", "second in Ui"}));
  ASSERT_NE(world.Scenes().GetSceneByName(SceneCatalog::kUi), nullptr);
  EXPECT_EQ(UiService::initialized, 1);
  // The nearest provider wins: Game's own service, not the project's.
  auto& gameContainer = world.Scenes().ContextOf(*world.Scenes().GetSceneByName(SceneCatalog::kGame))->GetContainer();
  auto& uiContainer = world.Scenes().ContextOf(*world.Scenes().GetSceneByName(SceneCatalog::kUi))->GetContainer();
  EXPECT_EQ(uiContainer.Resolve<UiService>().game, &gameContainer.Resolve<GameService>());
}

TEST_F(SceneCatalogTest, DemoScenesAreTheirOwnAndNamesAreChecked) {
  SceneCatalog catalog;
  bool built = false;
  catalog.AddDemoScene("Eyes", [&](engine::SceneSetup&) { built = true; });
  EXPECT_TRUE(catalog.HasDemoScene("Eyes"));
  EXPECT_FALSE(catalog.HasDemoScene("Game"));
  EXPECT_EQ(catalog.DemoSceneNames(), std::vector<std::string>{"Eyes"});
  // The two kinds of name are kept apart: a demo scene takes no added steps, and a demo scene
  // cannot take the name of a built-in one.
  EXPECT_THROW(catalog.AddToScene("Eyes", [](engine::SceneSetup&) {}), std::logic_error);
  EXPECT_THROW(catalog.AddDemoScene("Ui", [](engine::SceneSetup&) {}), std::logic_error);
  Start(catalog);
  Load("Eyes");
  EXPECT_TRUE(built);
}
