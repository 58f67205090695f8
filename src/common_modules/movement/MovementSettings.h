#pragma once
// Designer settings of the library's movement models (the JSON resource "MovementSettings"): the input
// used while no finger is down, the scale from a drag (screen fractions) to input, the speed the
// damping curve is measured against, the factor applied to the speed every update, the curve (by
// speed / maxSpeed) weighting the accumulated speed against maxSpeed, and how fast the heading turns
// toward the input, per second. The class has no defaults of its own beyond zeros.
#include <glm/glm.hpp>

#include "platform/engine/AnimationCurve.h"
#include "platform/json/Members.h"

namespace game::common_modules::movement {

// A 3D vector as designer data ({"x", "y", "z"}).
struct Vector3Data {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  glm::vec3 ToVec3() const { return {x, y, z}; }

  static void Describe(platform::json::Members<Vector3Data>& m) {
    m.Field("x", &Vector3Data::x);
    m.Field("y", &Vector3Data::y);
    m.Field("z", &Vector3Data::z);
  }
};

struct MovementSettings {
  static constexpr const char* kResourceName = "MovementSettings";

  Vector3Data constantForce;
  float inputSensitivity = 0.0f;
  float maxSpeed = 0.0f;
  float drag = 0.0f;
  platform::engine::AnimationCurve speedDamping;
  float rotationSpeed = 0.0f;

  glm::vec3 ConstantForce() const { return constantForce.ToVec3(); }
  float InputSensitivity() const { return inputSensitivity; }
  float MaxSpeed() const { return maxSpeed; }
  float Drag() const { return drag; }
  const platform::engine::AnimationCurve& SpeedDamping() const { return speedDamping; }
  float RotationSpeed() const { return rotationSpeed; }

  static void Describe(platform::json::Members<MovementSettings>& m) {
    m.Field("constantForce", &MovementSettings::constantForce);
    m.Field("inputSensitivity", &MovementSettings::inputSensitivity);
    m.Field("maxSpeed", &MovementSettings::maxSpeed);
    m.Field("drag", &MovementSettings::drag);
    m.Field("speedDamping", &MovementSettings::speedDamping);
    m.Field("rotationSpeed", &MovementSettings::rotationSpeed);
  }
};

}  // namespace game::common_modules::movement
