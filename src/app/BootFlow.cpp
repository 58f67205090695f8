/*
 * Carries start-up from the splash scene to the play scenes by sharing the work between a
 * coroutine and a per-frame tick. The coroutine does the waiting and starts the first load,
 * leaving its handle in operation_ and its step in stage_; the tick polls that pair and starts
 * what follows. Installers bind each flow object into its scene's context, which initialises and
 * ticks it.
 */
#include "app/BootFlow.h"

#include <exception>

#include "app/SceneCatalog.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Delay.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "services/analytics/GameAnalytics.h"
#include "services/consent/IGdprChecker.h"

namespace app {
namespace {

namespace engine = platform::engine;
namespace di = platform::di;
namespace log = platform::log;
namespace widgets = platform::widgets;

// Binds one flow object of a scene's context, created when the context starts.
template <class T>
class FlowInstaller : public di::Installer {
 public:
  // Nothing here resolves T, so NonLazy is what gets it built; binding its interfaces lets the
  // context reach Initialize and Tick.
  void InstallBindings(di::Container& c) override { c.BindInterfacesAndSelfTo<T>().AsSingle().NonLazy(); }
};

}  // namespace

void BootSplash::Initialize() { engine::GetSceneManager().LoadScene(SceneCatalog::kLoading); }

BootLoading::BootLoading(game::services::GameAnalytics& gameAnalytics, game::services::IGdprChecker& gdprChecker)
    : gameAnalytics_(gameAnalytics), gdprChecker_(gdprChecker) {}

// Ends the lifetime the flow task is bound to, as Flow may still be waiting when the scene goes.
BootLoading::~BootLoading() { lifetime_.End(); }

void BootLoading::Initialize() {
  gameAnalytics_.TrackLoadingScreen();
  Flow().BindTo(lifetime_.Ref()).Forget();
}

platform::tasks::Task<void> BootLoading::Flow() {
  try {
    co_await gdprChecker_.CheckGdprPolicy();
  } catch (const std::exception& e) {
    log::Error("Boot: the consent check failed ({}); the game loads without consent", e.what());
  }
  co_await platform::tasks::Delay(kAfterConsentMs);
  gameAnalytics_.TrackInstall();
  stage_ = Stage::LoadingGame;
  // Additive keeps the loading scene, and with it this object and its Tick, while the next scenes
  // come in.
  operation_ = engine::GetSceneManager().LoadSceneAsync(SceneCatalog::kGame, engine::LoadSceneMode::Additive);
}

void BootLoading::Tick() {
  // operation_ is null until Flow starts the first load, and again after a failure or once the
  // unload is requested, so those ticks do nothing.
  if (!operation_ || !operation_->IsDone()) return;
  // A failed load also counts as done, so failure is checked before the stage advances.
  if (operation_->Failed()) {
    log::Error("Boot: the scene \"{}\" could not be loaded; the game does not start",
               stage_ == Stage::LoadingGame ? SceneCatalog::kGame : SceneCatalog::kUi);
    stage_ = Stage::Stopped;
    operation_.reset();
    return;
  }
  auto& scenes = engine::GetSceneManager();
  if (stage_ == Stage::LoadingGame) {
    stage_ = Stage::LoadingUi;
    operation_ = scenes.LoadSceneAsync(SceneCatalog::kUi, engine::LoadSceneMode::Additive);
  } else if (stage_ == Stage::LoadingUi) {
    stage_ = Stage::Unloading;
    operation_.reset();
    scenes.UnloadSceneAsync(SceneCatalog::kLoading);
  }
}

void AddBootFlow(SceneCatalog& catalog) {
  catalog.AddToScene(SceneCatalog::kSplash, [](engine::SceneSetup& s) {
    s.context.AddInstaller(std::make_unique<FlowInstaller<BootSplash>>());
  });
  catalog.AddToScene(SceneCatalog::kLoading, [](engine::SceneSetup& s) {
    s.context.AddInstaller(std::make_unique<FlowInstaller<BootLoading>>());
  });
  catalog.AddToScene(SceneCatalog::kUi, [](engine::SceneSetup&) {
    widgets::RectTransform& root = widgets::CreateUiObject("Canvas", nullptr);
    root.GetGameObject().AddComponent<widgets::Canvas>();
    root.GetGameObject().AddComponent<widgets::CanvasScaler>();
  });
}

}  // namespace app
