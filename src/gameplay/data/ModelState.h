#pragma once
// The state of one catalogue model, saved as its integer value. At most one model is InProgress.
// Transitions (driven by the progress service and the level flow): Locked -> Unlocked when a floor
// opens, Unlocked (or the initial state) -> InProgress when the player starts it, InProgress ->
// Finished when its last detail is placed. Nothing moves a model back.
namespace game::gameplay {

enum class ModelState : int { InProgress = 0, Locked = 1, Finished = 2, Unlocked = 3 };

}  // namespace game::gameplay
