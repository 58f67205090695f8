/*
 * Passes scene button calls on to an eye movement, once both references are set.
 */
#include "techart/eyes/EyesMovementTest.h"

#include "platform/core/Log.h"
#include "techart/eyes/BaseEyesMovement.h"
#include "techart/eyes/EyesHandler.h"

namespace game::techart::eyes {

bool EyesMovementTest::Ready() {
  if (handler && movement) return true;
  if (!reported_) platform::log::Error("{}: the eye sample needs a handler and a movement", GetName());
  reported_ = true;
  return false;
}

void EyesMovementTest::Awake() {
  if (Ready()) movement->Init(*handler);
}

void EyesMovementTest::StartMovement() {
  if (!Ready()) return;
  // The target goes in before the start, because the routine launched there may read it during its
  // first step.
  movement->SetTarget(target);
  movement->StartMovement();
}

void EyesMovementTest::StopMovement() {
  if (Ready()) movement->StopMovement();
}

}  // namespace game::techart::eyes
