#pragma once
// The minimal boot flow of the game's four scenes, until the game's own scene flow takes over:
//   - BootSplash (context of "Splash"): when its context initialises, loads "Loading" in single mode.
//   - BootLoading (context of "Loading"): when its context initialises, reports the loading screen
//     ("game_loading_screen"), awaits the consent check (IGdprChecker::CheckGdprPolicy, which hands the
//     consent to the ads and analytics; with the first-run dialog it waits for the player) and then
//     300 ms, reports the install (GameAnalytics::TrackInstall) and starts the additive load of "Game";
//     each frame (its tick) it moves on once the current load is done: then "Ui", then the unload of
//     "Loading" itself. A check that fails is logged and the flow goes on; a load that fails is logged
//     and the flow stops there.
//   - the "Ui" scene gets a root "Canvas" (screen-space, scaled from the 1080x1920 reference) under
//     which the windows go.
// AddBootFlow puts these into a catalog.
#include <memory>

#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/tasks/Task.h"

namespace game::services {
class GameAnalytics;
class IGdprChecker;
}  // namespace game::services

namespace app {

class SceneCatalog;

class BootSplash : public platform::di::IInitializable {
 public:
  void Initialize() override;
};

class BootLoading : public platform::di::IInitializable, public platform::di::ITickable {
 public:
  enum class Stage { Idle, LoadingGame, LoadingUi, Unloading, Stopped };

  static constexpr int kAfterConsentMs = 300;

  using Deps = platform::di::Deps<game::services::GameAnalytics&, game::services::IGdprChecker&>;
  BootLoading(game::services::GameAnalytics& gameAnalytics, game::services::IGdprChecker& gdprChecker);
  ~BootLoading() override;

  void Initialize() override;
  void Tick() override;
  Stage GetStage() const { return stage_; }

 private:
  platform::tasks::Task<void> Flow();

  game::services::GameAnalytics& gameAnalytics_;
  game::services::IGdprChecker& gdprChecker_;
  Stage stage_ = Stage::Idle;
  std::shared_ptr<platform::engine::AsyncOperation> operation_;
  platform::core::Lifetime lifetime_;
};

void AddBootFlow(SceneCatalog& catalog);

}  // namespace app
