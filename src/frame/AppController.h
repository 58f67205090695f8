#pragma once
// The app shell's process-wide service: registers the player's progress record, starts analytics and
// saves every record when the application loses focus and when the project context ends.
// Bound with its interfaces in the project context, single, created when the context starts:
//   - Initialize: listens to the broadcaster's focus (ApplicationFocusHandled, so the save comes after
//     every other focus handler), starts analytics (GameAnalytics::Init), then registers a new
//     PlayerData with the save container (loaded from its file, or written with its defaults, at once).
//     Services that read the player record are initialised after it (DataControllerInstaller follows).
//   - on focus loss: DataContainer::Save(); a focus gain saves nothing.
//   - Dispose: stops listening, then saves once more.
//   - GameAnalytics(): the analytics facade it holds (the loading flow reports the install with it).
// Main thread only.
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Ref.h"

namespace game::common {
class DataContainer;
}
namespace game::services {
class GameAnalytics;
}

namespace game::frame {

class MonoEventsBroadcaster;

class AppController : public platform::di::IInitializable, public platform::di::IDisposable {
 public:
  using Deps = platform::di::Deps<MonoEventsBroadcaster&, common::DataContainer&, services::GameAnalytics&>;
  AppController(MonoEventsBroadcaster& monoEventsBroadcaster, common::DataContainer& dataContainer,
                services::GameAnalytics& gameAnalytics);
  ~AppController() override;
  AppController(const AppController&) = delete;
  AppController& operator=(const AppController&) = delete;

  void Initialize() override;
  void Dispose() override;

  services::GameAnalytics& GameAnalytics() const { return gameAnalytics_; }

 private:
  void OnApplicationFocus(bool hasFocus);
  void StopListening();

  platform::engine::Ref<MonoEventsBroadcaster> monoEventsBroadcaster_;
  common::DataContainer& dataContainer_;
  services::GameAnalytics& gameAnalytics_;
  bool listening_ = false;
};

}  // namespace game::frame
