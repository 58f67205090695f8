#pragma once
// The minimal boot flow of the game's four scenes, until the game's own scene flow takes over:
//   - BootSplash (context of "Splash"): when its context initialises, loads "Loading" in single mode.
//   - BootLoading (context of "Loading"): when its context initialises, starts the additive load of
//     "Game"; each frame (its tick) it moves on once the current load is done: then "Ui", then the
//     unload of "Loading" itself. A load that fails is logged and the flow stops there.
//   - the "Ui" scene gets a root "Canvas" (screen-space, scaled from the 1080x1920 reference) under
//     which the windows go.
// AddBootFlow puts these into a catalog.
#include <memory>

#include "platform/di/Lifecycle.h"
#include "platform/engine/AsyncOperation.h"

namespace app {

class SceneCatalog;

class BootSplash : public platform::di::IInitializable {
 public:
  void Initialize() override;
};

class BootLoading : public platform::di::IInitializable, public platform::di::ITickable {
 public:
  enum class Stage { Idle, LoadingGame, LoadingUi, Unloading, Stopped };

  void Initialize() override;
  void Tick() override;
  Stage GetStage() const { return stage_; }

 private:
  Stage stage_ = Stage::Idle;
  std::shared_ptr<platform::engine::AsyncOperation> operation_;
};

void AddBootFlow(SceneCatalog& catalog);

}  // namespace app
