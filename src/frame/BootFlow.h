#pragma once
// The minimal boot flow of the game's scenes, until the scene flow of the splash and loading scenes
// takes over:
//   - BootSplash (context of "Splash"): when its context initialises, loads "Loading" in single mode.
//   - BootLoading (context of "Loading"): when its context initialises, reports the loading screen
//     ("game_loading_screen"), hands the player's analytics choice to analytics (below), reports the
//     install (GameAnalytics::TrackInstall) and starts the additive load of "Game"; each frame (its
//     tick) it moves on once the current load is done: then "Ui", then the unload of "Loading" itself.
//     A load that fails is logged and the flow stops there.
// The analytics choice, until the consent check is there: when the preferences say the consent dialog
// was shown ("DialogShown" is 1), ShareData(whether "ShareAnalyticsAndSupportData" is 1); otherwise
// ShareData(true). Events tracked before it wait for it (AnalyticsService.h).
#include <memory>

#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/AsyncOperation.h"

namespace game::services {
class GameAnalytics;
class IAnalyticsService;
}  // namespace game::services

namespace game::frame {

class BootSplash : public platform::di::IInitializable {
 public:
  void Initialize() override;
};

class BootLoading : public platform::di::IInitializable, public platform::di::ITickable {
 public:
  enum class Stage { Idle, LoadingGame, LoadingUi, Unloading, Stopped };

  using Deps = platform::di::Deps<services::GameAnalytics&, services::IAnalyticsService&>;
  BootLoading(services::GameAnalytics& gameAnalytics, services::IAnalyticsService& analytics);

  void Initialize() override;
  void Tick() override;
  Stage GetStage() const { return stage_; }

 private:
  services::GameAnalytics& gameAnalytics_;
  services::IAnalyticsService& analytics_;
  Stage stage_ = Stage::Idle;
  std::shared_ptr<platform::engine::AsyncOperation> operation_;
};

}  // namespace game::frame
