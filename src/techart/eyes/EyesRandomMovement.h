#pragma once
// EyesRandomMovement: the gaze wanders on its own inside a cone in front of the head.
//
// The movement routine first moves the gaze to a new direction, then for ever: with chance
// chanceForChange a new direction followed by an idle around it, else an idle around the current one.
// A new direction takes two uniform angles in +-outerConeAngle degrees; the gaze point is the eyes'
// midpoint + normalise(tan ax, tan ay, 1) (head space, turned by the head's transform of vectors) x the
// focus distance at the start. A move (over settings.movementDuration along the movement curve) pulls
// the gaze fast (speed 10); an idle (idleDuration) lets it drift slowly (idleMovementSpeed) around the
// direction with Perlin-noise jitter of +-innerConeAngle, the same on both angles.
//
// What a caller may rely on: angles are held to +-89 degrees before their tangent and an angle that is
// not finite reads as 0, so the gaze point is always finite; every round of the loop takes at least one
// frame, also with zero durations. The gaze is written to the handler only while the routine runs, so a
// stop freezes it at once while the weight fades.
#include <glm/glm.hpp>

#include "platform/engine/Routine.h"
#include "techart/eyes/BaseEyesMovement.h"

namespace game::techart::eyes {

class EyesRandomMovement : public BaseEyesMovement {
 public:
  float innerConeAngle = 10.0f;
  float outerConeAngle = 20.0f;
  float idleDuration = 2.0f;
  float chanceForChange = 0.5f;
  float idleMovementSpeed = 0.5f;
  float originalDistance = 0.0f;
  float currMovementSpeed = 0.0f;

  void UpdateHandler() override;
  void KillMovement();
  bool Running() const { return running_; }

  // The gaze point for head-space angles (degrees).
  glm::vec3 TargetFor(glm::vec2 angles) const;

 protected:
  void OnStart() override;
  void OnStop() override;
  void OnDisable() override;

 private:
  glm::vec3 GetNewTarget(glm::vec2& angles) const;
  glm::vec3 GetIdleTarget(glm::vec2 angles, float rx, float ry) const;
  platform::engine::Routine Movement();

  platform::engine::RoutineHandle movement_;
  bool running_ = false;
};

}  // namespace game::techart::eyes
