#pragma once
// What the app shell does for the game until the shell itself is there. A project-context service,
// bound with its interfaces as a single created when the context starts:
//   - Initialize: starts analytics (GameAnalytics::Init), then saves every record (DataContainer::Save)
//     each time the application loses focus; a focus gain saves nothing.
//   - Dispose (the project context ends): stops listening to focus and saves every record once more.
//   - Logs every later update of the remote configuration: "Remote config updated (from the server:
//     true)" once a fetched configuration is applied.
// Main thread only.
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace game::common {
class DataContainer;
}
namespace game::config {
class GameRemoteConfig;
}
namespace game::services {
class GameAnalytics;
}

namespace game::frame {

class AppShellStandIn : public platform::di::IInitializable, public platform::di::IDisposable {
 public:
  using Deps =
      platform::di::Deps<game::common::DataContainer&, game::services::GameAnalytics&, game::config::GameRemoteConfig&>;
  AppShellStandIn(game::common::DataContainer& dataContainer, game::services::GameAnalytics& gameAnalytics,
                  game::config::GameRemoteConfig& remoteConfig);
  ~AppShellStandIn() override;
  AppShellStandIn(const AppShellStandIn&) = delete;
  AppShellStandIn& operator=(const AppShellStandIn&) = delete;

  void Initialize() override;
  void Dispose() override;

 private:
  void OnFocus(bool hasFocus);
  void OnRemoteConfigUpdated(bool fromServer);

  game::common::DataContainer& dataContainer_;
  game::services::GameAnalytics& gameAnalytics_;
  game::config::GameRemoteConfig& remoteConfig_;
  bool listening_ = false;
};

}  // namespace game::frame
