/*
 * Runs the loading scene as a coroutine beside a per-frame check. Flow moves the bar, waits for
 * consent and loads the two working scenes, while two callbacks, one from the bar and one from the
 * signal bus, each set a flag. Tick waits for both flags and then unloads the scene, so the
 * callbacks may come in either order.
 */
#include "frame/LoadingSceneIniter.h"

#include <exception>

#include "foundation/Signals.h"
#include "frame/AppController.h"
#include "frame/SceneLoader.h"
#include "frame/SceneType.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/tasks/Delay.h"
#include "services/analytics/GameAnalytics.h"
#include "services/consent/IGdprChecker.h"
#include "ui/LoadingBarWidget.h"

namespace game::frame {

namespace engine = platform::engine;
namespace log = platform::log;

LoadingSceneIniter::LoadingSceneIniter(ui::LoadingBarWidget& loadingBarWidget, SceneLoader& sceneLoader,
                                       services::GameAnalytics& gameAnalytics, platform::di::SignalBus& signalBus,
                                       services::IGdprChecker& gdprChecker, AppController& appController)
    : BaseSceneIniter(sceneLoader),
      loadingBarWidget_(&loadingBarWidget),
      gameAnalytics_(gameAnalytics),
      signalBus_(signalBus),
      gdprChecker_(gdprChecker),
      appController_(appController) {}

LoadingSceneIniter::~LoadingSceneIniter() {
  // Ends the lifetime first, so the flow bound to it is dropped before the members it uses are
  // destroyed.
  lifetime_.End();
  Unsubscribe();
}

void LoadingSceneIniter::RunSceneFlow() { Flow().BindTo(lifetime_.Ref()).Forget(); }

platform::tasks::Task<void> LoadingSceneIniter::Flow() {
  // Subscribed before the scenes load, because the signal can fire while Ui is starting and a
  // later subscriber would miss it.
  signalBus_.Subscribe<foundation::OnStartLoadingFinished>(this, &LoadingSceneIniter::LevelLoadingFinished);
  subscribed_ = true;
  gameAnalytics_.TrackLoadingScreen();
  loadingBarWidget_->OnProgressBarFilled.Add(this, &LoadingSceneIniter::SceneLoaded);
  loadingBarWidget_->UpdateProgress(kFirstFill);

  // Only the consent check is guarded; an exception from a scene load below leaves the flow, and
  // the final bar update is not reached.
  try {
    co_await gdprChecker_.CheckGdprPolicy();
  } catch (...) {
    log::Error("Loading: the consent check failed ({}); the game loads without consent",
               log::Describe(std::current_exception()));
  }
  co_await platform::tasks::Delay(kAfterConsentMs);

  appController_.GameAnalytics().TrackInstall();
  co_await sceneLoader_.LoadSceneAsync(SceneType::Game, engine::LoadSceneMode::Additive);
  co_await sceneLoader_.LoadSceneAsync(SceneType::Ui, engine::LoadSceneMode::Additive);
  loadingBarWidget_->UpdateProgress(1.0f);
}

void LoadingSceneIniter::SceneLoaded() { sceneLoaded_ = true; }

void LoadingSceneIniter::LevelLoadingFinished() {
  // The bar belongs to the scene and may already be gone, hence the check; the flag is set either
  // way.
  if (ui::LoadingBarWidget* bar = loadingBarWidget_.Get()) bar->UpdateProgress(1.0f);
  levelLoaded_ = true;
}

void LoadingSceneIniter::Tick() {
  if (!sceneLoaded_ || !levelLoaded_) return;
  // Cleared before the unload is requested, so the frames that pass while it runs return at the
  // check above.
  sceneLoaded_ = false;
  levelLoaded_ = false;
  sceneLoader_.UnloadSceneAsync(SceneType::Loading);
}

void LoadingSceneIniter::Dispose() { Unsubscribe(); }

void LoadingSceneIniter::Unsubscribe() {
  if (ui::LoadingBarWidget* bar = loadingBarWidget_.Get())
    bar->OnProgressBarFilled.Remove(this, &LoadingSceneIniter::SceneLoaded);
  // Dispose and the destructor both come here; the flag keeps the second run from touching the bus
  // again.
  if (subscribed_) {
    subscribed_ = false;
    signalBus_.TryUnsubscribe<foundation::OnStartLoadingFinished>(this, &LoadingSceneIniter::LevelLoadingFinished);
  }
}

}  // namespace game::frame
