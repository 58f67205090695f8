// The game's four contexts as GameCatalog composes them, booted headless and in-process: from an empty
// and then from the same data folder, every binding of every context can be built, nothing logs an
// error, the loading scene goes and the play screen comes; a scene without a component its installer
// needs ends the run with one line naming both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Program.h"
#include "app/SceneCatalog.h"
#include "foundation/FPSProvider.h"
#include "frame/UiSceneController.h"
#include "gameplay/DataController.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "services/audio/SoundSourceContainer.h"
#include "support/ConsentSeed.h"
#include "support/TestEnvironment.h"

namespace {

namespace di = platform::di;
namespace engine = platform::engine;

struct BootNotes {
  std::vector<std::string> started;  // contexts whose every binding was built
  std::vector<std::string> errors;   // what could not be built, per context
  bool uiSeesTheGameScene = false;   // a Game service resolved from the Ui context
  std::size_t soundSources = 0;      // the Game scene's pool at its start
  std::size_t modelEntries = 0;      // the progress service's entries at the Ui start
  std::vector<std::string> uiShown;  // the Ui start's windows, at the end of the run
  bool loadingGoneAtEnd = false;
};

// Builds every binding of its context once that context has started.
class EveryBinding : public di::IInitializable {
 public:
  using Deps = di::Deps<di::Container&>;
  explicit EveryBinding(di::Container& c) : container_(c) {}
  void Initialize() override {
    try {
      container_.ResolveEveryBinding();
      notes->started.push_back(container_.Name());
    } catch (const std::exception& e) {
      notes->errors.push_back(container_.Name() + ": " + e.what());
    }
    if (container_.Name() == "Game")
      notes->soundSources = container_.Resolve<game::services::SoundSourceContainer::Pool>().NumTotal();
    if (container_.Name() == "Ui") {
      notes->uiSeesTheGameScene = container_.TryResolve<game::foundation::FPSProvider>() != nullptr;
      notes->modelEntries =
          container_.Resolve<game::gameplay::DataController>().PlayerData().allModelProgressData.size();
    }
  }
  static inline BootNotes* notes = nullptr;

 private:
  di::Container& container_;
};

class EveryBindingInstaller : public di::Installer {
 public:
  void InstallBindings(di::Container& c) override { c.BindInterfacesTo<EveryBinding>().AsSingle().NonLazy(); }
};

// At the quit: what the Ui start showed and whether the loading scene is gone.
class QuitNotes : public engine::Component {
 protected:
  void OnApplicationQuit() override {
    auto& scenes = engine::GetSceneManager();
    EveryBinding::notes->loadingGoneAtEnd = scenes.GetSceneByName(app::SceneCatalog::kLoading) == nullptr;
    if (engine::Scene* ui = scenes.GetSceneByName(app::SceneCatalog::kUi))
      for (engine::GameObject* root : ui->RootObjects())
        if (auto* controller = root->GetComponent<game::frame::UiSceneController>())
          EveryBinding::notes->uiShown = controller->Shown();
  }
};

class BootTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  app::Options options;
  platform::log::LogCapture log;
  BootNotes notes;

  BootTest() {
    options.headless = true;
    options.dataDir = (dir.Path() / "data").string();
    options.seconds = 3.0;
    EveryBinding::notes = &notes;
    testsupport::SeedConfirmedConsent(options.dataDir);  // else the loading waits at the consent dialog
  }
  ~BootTest() override { EveryBinding::notes = nullptr; }

  app::SceneCatalog Catalog() {
    app::SceneCatalog catalog = app::GameCatalog();
    catalog.AddProjectInstaller([] { return std::make_unique<EveryBindingInstaller>(); });
    for (std::string_view scene : {app::SceneCatalog::kGame, app::SceneCatalog::kUi})
      catalog.AddToScene(
          scene, [](engine::SceneSetup& s) { s.context.AddInstaller(std::make_unique<EveryBindingInstaller>()); });
    catalog.AddToScene(app::SceneCatalog::kUi,
                       [](engine::SceneSetup&) { engine::GameObject::Create("QuitNotes").AddComponent<QuitNotes>(); });
    return catalog;
  }
};

TEST_F(BootTest, FromAnEmptyAndThenFromTheSameDataFolderEveryContextStartsWhole) {
  for (const char* run : {"first start", "second start"}) {
    SCOPED_TRACE(run);
    notes = {};
    log.Clear();
    const app::RunResult result = app::RunProgram(options, Catalog());
    ASSERT_EQ(result.exitCode, 0) << result.error;
    EXPECT_EQ(notes.started, (std::vector<std::string>{"Project", "Game", "Ui"}));
    EXPECT_TRUE(notes.errors.empty()) << notes.errors.front();
    EXPECT_TRUE(notes.uiSeesTheGameScene);
    EXPECT_EQ(notes.soundSources, 2u);
    EXPECT_GT(notes.modelEntries, 0u) << "the progress service initialised over the player record";
    EXPECT_TRUE(notes.loadingGoneAtEnd);
    EXPECT_EQ(notes.uiShown, std::vector<std::string>{"GameScreenWindow"});
    EXPECT_EQ(log.Count(platform::log::Level::Error), 0);
  }
  // The second start read the files the first one left.
  EXPECT_FALSE(log.Contains("not found; starting from the defaults"));
}

TEST_F(BootTest, ASceneWithoutAComponentItsInstallerNeedsEndsTheRunNamingTypeAndContext) {
  app::SceneCatalog catalog = app::GameCatalog();
  // Scene data gone wrong: the quit provider's object is missing from the Game scene.
  catalog.AddToScene(app::SceneCatalog::kGame, [](engine::SceneSetup& s) {
    for (engine::GameObject* root : s.scene.RootObjects())
      if (root->GetName() == "ComponentEventsProvider") engine::DestroyImmediate(root);
  });
  const app::RunResult result = app::RunProgram(options, catalog);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.error.find("ComponentEventsProviderView"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("\"Game\""), std::string::npos) << result.error;
  EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
}

}  // namespace
