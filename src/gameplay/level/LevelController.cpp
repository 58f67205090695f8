/*
 * Both operations only log; neither touches the analytics or the game controller it was given.
 */
#include "gameplay/level/LevelController.h"

#include "platform/core/Log.h"

namespace game::gameplay {

void LevelController::ContinueLevel() { platform::log::Error("Please implement it!"); }

void LevelController::RestartLevel() { platform::log::Error("Please implement it!"); }

}  // namespace game::gameplay
