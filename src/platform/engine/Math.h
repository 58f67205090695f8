#pragma once
// Math helpers over GLM in the conventions of the engine the game was designed for.
//
// Rotations: Euler angles are degrees applied Z, then X, then Y; ToEuler returns each angle in [0, 360).
// LookRotation(forward, up) maps +Z to forward and keeps up as close to `up` as possible; a zero
// forward gives the identity, a forward parallel to up picks another up. Scalar helpers follow the
// usual game-math names (Clamp01, Lerp, InverseLerp, Repeat, DeltaAngle, MoveTowards, Approximately).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform::engine::math {

inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

glm::quat Euler(glm::vec3 degrees);
glm::vec3 ToEuler(const glm::quat& q);
glm::quat AngleAxis(float degrees, glm::vec3 axis);
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = kUp);
glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);
// Normalised linear interpolation along the shorter arc, t clamped to [0, 1].
glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
// Angle between two rotations in degrees, [0, 180].
float Angle(const glm::quat& a, const glm::quat& b);
glm::mat4 TRS(glm::vec3 position, const glm::quat& rotation, glm::vec3 scale);

float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);  // t clamped
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);  // clamped; 0 when a == b
float Repeat(float t, float length);
float DeltaAngle(float current, float target);  // shortest signed difference in degrees, (-180, 180]
float MoveTowards(float current, float target, float maxDelta);
bool Approximately(float a, float b);

}  // namespace platform::engine::math
