/*
 * Eases currFocusPos once from the handler's focus point to the target, and leaves it to the base
 * class to carry it to the handler.
 */
#include "techart/eyes/EyesStraightMovement.h"

#include "techart/eyes/EyesHandler.h"

namespace game::techart::eyes {

void EyesStraightMovement::Kill() {
  if (movement_) StopCoroutine(movement_);
  movement_ = {};
}

void EyesStraightMovement::OnStart() {
  Kill();
  if (!handler || !GetGameObject().ActiveInHierarchy()) return;
  const glm::vec3 from = handler->focusPos;
  const std::uint64_t run = ++runs_;
  // The target is read on each step, so a SetTarget during the move redirects it while the start
  // point stays.
  auto step = [this, from](float p) { currFocusPos = from + (targetFocusPos - from) * EvaluateMovement(p); };
  auto done = [this, run] {
    finished_ = run;
    movement_ = {};
  };
  const platform::engine::RoutineHandle started = StartCoroutine(Progress(MovementDuration(), step, done));
  if (finished_ != run) movement_ = started;
}

void EyesStraightMovement::OnStop() { Kill(); }

}  // namespace game::techart::eyes
