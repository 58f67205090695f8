#pragma once
// EyesMovementSettings: the settings asset of the eye movements: how long the eyes' weight fades in or
// out when a movement starts or stops (startDuration, startCurve) and how long one move of the gaze
// takes (movementDuration, movementCurve). Read by name through the engine's resources
// ("Settings/EyesMovementSettings.json"); the curves default to an ease from 0 to 1 over 0..1.
#include "platform/engine/AnimationCurve.h"

namespace platform::json {
template <class T>
class Members;
}

namespace game::techart::eyes {

struct EyesMovementSettings {
  static constexpr const char* kResourceName = "EyesMovementSettings";
  static constexpr const char* kContentPath = "Settings/EyesMovementSettings.json";

  float startDuration = 0.5f;
  platform::engine::AnimationCurve startCurve = platform::engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float movementDuration = 0.3f;
  platform::engine::AnimationCurve movementCurve = platform::engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

  float StartDuration() const { return startDuration; }
  float MovementDuration() const { return movementDuration; }
  float EvaluateStart(float t) const { return startCurve.Evaluate(t); }
  float EvaluateMovement(float t) const { return movementCurve.Evaluate(t); }

  static void Describe(platform::json::Members<EyesMovementSettings>& m);
};

}  // namespace game::techart::eyes
