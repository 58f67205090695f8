#pragma once
// The continue and restart operations of a level, asked for by the restart window: not built yet, so
// both only log the error "Please implement it!". A Game-scene service. Main thread only.
#include "platform/di/Deps.h"

namespace game::services {
class GameAnalytics;
}

namespace game::gameplay {

class GameController;

class LevelController {
 public:
  using Deps = platform::di::Deps<services::GameAnalytics&, GameController&>;
  LevelController(services::GameAnalytics& gameAnalytics, GameController& gameController)
      : gameAnalytics(gameAnalytics), gameController(gameController) {}

  void ContinueLevel();
  void RestartLevel();

 private:
  [[maybe_unused]] services::GameAnalytics& gameAnalytics;
  [[maybe_unused]] GameController& gameController;
};

}  // namespace game::gameplay
