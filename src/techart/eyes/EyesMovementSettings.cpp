/*
 * Ties the settings fields to their JSON member names; changing a string here breaks the match
 * with settings files that use the old name.
 */
#include "techart/eyes/EyesMovementSettings.h"

#include "platform/json/Members.h"

namespace game::techart::eyes {

void EyesMovementSettings::Describe(platform::json::Members<EyesMovementSettings>& m) {
  m.Field("startDuration", &EyesMovementSettings::startDuration);
  m.Field("startCurve", &EyesMovementSettings::startCurve);
  m.Field("movementDuration", &EyesMovementSettings::movementDuration);
  m.Field("movementCurve", &EyesMovementSettings::movementCurve);
}

}  // namespace game::techart::eyes
