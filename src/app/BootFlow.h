#pragma once
// The minimal boot flow of the game's four scenes, until the game's own scene flow takes over:
//   - BootSplash (context of "Splash"): when its context initialises, loads "Loading" in single mode.
//   - BootLoading (context of "Loading"): when its context initialises, reports the loading screen
//     ("game_loading_screen"), hands the player's analytics choice to analytics (below), reports the
//     install (GameAnalytics::TrackInstall) and starts the additive load of "Game"; each frame (its
//     tick) it moves on once the current load is done: then "Ui", then the unload of "Loading" itself.
//     A load that fails is logged and the flow stops there.
//   - the "Ui" scene gets a root "Canvas" (screen-space, scaled from the 1080x1920 reference) under
//     which the windows go.
// The consent hand-off, until the consent check is there: when the preferences say the consent dialog
// was shown ("DialogShown" is 1), the stored choices ("ShareAdvertisementData" and
// "ShareAnalyticsAndSupportData" read as 1); otherwise true for both. The ad adapter hears its choice
// (ShareData) and then starts (Initialize), then analytics hears its choice. Events tracked before it
// wait for it (AnalyticsService.h).
// AddBootFlow puts these into a catalog.
#include <memory>

#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/AsyncOperation.h"

namespace game::services {
class GameAnalytics;
class IAdsAdapter;
class IAnalyticsService;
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

  using Deps = platform::di::Deps<game::services::GameAnalytics&, game::services::IAnalyticsService&,
                                  game::services::IAdsAdapter&>;
  BootLoading(game::services::GameAnalytics& gameAnalytics, game::services::IAnalyticsService& analytics,
              game::services::IAdsAdapter& adsAdapter);

  void Initialize() override;
  void Tick() override;
  Stage GetStage() const { return stage_; }

 private:
  game::services::GameAnalytics& gameAnalytics_;
  game::services::IAnalyticsService& analytics_;
  game::services::IAdsAdapter& adsAdapter_;
  Stage stage_ = Stage::Idle;
  std::shared_ptr<platform::engine::AsyncOperation> operation_;
};

void AddBootFlow(SceneCatalog& catalog);

}  // namespace app
