#pragma once
// The loading scene's flow: shows the bar, runs the consent check, loads "Game" and then "Ui" on top,
// and unloads "Loading" once the bar is full and the first screen is ready.
//
// Initialize starts the flow (not awaited), in this order:
//   1. subscribes LevelLoadingFinished to the signal OnStartLoadingFinished;
//   2. reports the loading screen (GameAnalytics::TrackLoadingScreen);
//   3. subscribes SceneLoaded to the bar's OnProgressBarFilled;
//   4. moves the bar to 0.9;
//   5. awaits the consent check (IGdprChecker::CheckGdprPolicy), then 300 ms of game time. A check
//      that fails is logged and the flow goes on (the consent module then leaves the game unconsented);
//      the loading never hangs on it;
//   6. reports the install (TrackInstall of the GameAnalytics that AppController holds);
//   7. awaits SceneLoader::LoadSceneAsync(Game, additive), then 8. the same for Ui;
//   9. moves the bar to 1.
// SceneLoaded sets sceneLoaded (the bar reported full: only a fill toward 0.95 or more reports);
// LevelLoadingFinished moves the bar to 1, then sets levelLoaded. Tick: on the first frame with both
// set, clears both and starts the unload of "Loading" (so it happens once, whatever order they came
// in). Dispose unsubscribes SceneLoaded from the bar and LevelLoadingFinished from the signal bus, so no
// later signal reaches the ended scene; the flow still waiting is dropped with the initialiser.
// A scene load that cannot start (no such scene) ends the flow there, logged. Main thread only.
#include "frame/BaseSceneIniter.h"
#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"

namespace platform::di {
class SignalBus;
}
namespace game::services {
class GameAnalytics;
class IGdprChecker;
}  // namespace game::services
namespace game::ui {
class LoadingBarWidget;
}

namespace game::frame {

class AppController;

class LoadingSceneIniter : public BaseSceneIniter, public platform::di::ITickable, public platform::di::IDisposable {
 public:
  static constexpr std::int64_t kAfterConsentMs = 300;
  static constexpr float kFirstFill = 0.9f;

  using Deps = platform::di::Deps<ui::LoadingBarWidget&, SceneLoader&, services::GameAnalytics&,
                                  platform::di::SignalBus&, services::IGdprChecker&, AppController&>;
  LoadingSceneIniter(ui::LoadingBarWidget& loadingBarWidget, SceneLoader& sceneLoader,
                     services::GameAnalytics& gameAnalytics, platform::di::SignalBus& signalBus,
                     services::IGdprChecker& gdprChecker, AppController& appController);
  ~LoadingSceneIniter() override;
  LoadingSceneIniter(const LoadingSceneIniter&) = delete;
  LoadingSceneIniter& operator=(const LoadingSceneIniter&) = delete;

  void Tick() override;
  void Dispose() override;

  bool SceneLoadedFlag() const { return sceneLoaded_; }
  bool LevelLoadedFlag() const { return levelLoaded_; }

 protected:
  void RunSceneFlow() override;

 private:
  platform::tasks::Task<void> Flow();
  void SceneLoaded();
  void LevelLoadingFinished();
  void Unsubscribe();

  platform::engine::Ref<ui::LoadingBarWidget> loadingBarWidget_;
  services::GameAnalytics& gameAnalytics_;
  platform::di::SignalBus& signalBus_;
  services::IGdprChecker& gdprChecker_;
  AppController& appController_;
  bool sceneLoaded_ = false;
  bool levelLoaded_ = false;
  bool subscribed_ = false;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::frame
