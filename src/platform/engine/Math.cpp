/*
 * Builds, blends and measures rotations as quaternions, composes transform matrices and does
 * scalar interpolation, with no state kept between calls. The builders that take a direction or
 * axis return the identity when it is too short to normalise, so no division by zero puts NaN into
 * a transform. Interpolation weights pass through Clamp01 except in LerpUnclamped, and DeltaAngle
 * relies on Repeat to fold angles.
 */
#include "platform/engine/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/quaternion.hpp>

namespace platform::engine::math {
namespace {
// fmod keeps the sign of its input, so -30 stays -30 and becomes 330. A tiny negative such as
// -1e-6 rounds to exactly 360 in the addition, and the second test turns that into 0.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  return d;
}
}  // namespace

glm::quat Euler(glm::vec3 degrees) {
  // Y * X * Z, built from the three half-angle quaternions.
  const glm::vec3 h = glm::radians(degrees) * 0.5f;
  const glm::quat qx(std::cos(h.x), std::sin(h.x), 0.0f, 0.0f);
  const glm::quat qy(std::cos(h.y), 0.0f, std::sin(h.y), 0.0f);
  const glm::quat qz(std::cos(h.z), 0.0f, 0.0f, std::sin(h.z));
  return qy * qx * qz;
}

glm::vec3 ToEuler(const glm::quat& q) {
  float y = 0.0f, x = 0.0f, z = 0.0f;
  // The matrix conversion assumes a unit quaternion, and the angles come out in the order y, x, z.
  glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
  const float len = glm::length(axis);
  if (len < 1e-8f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  return glm::angleAxis(glm::radians(degrees), axis / len);
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
  const float len = glm::length(forward);
  if (len < 1e-8f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 f = forward / len;
  glm::vec3 u = glm::length(up) < 1e-8f ? kUp : glm::normalize(up);
  // The cross product of unit vectors has the sine of their angle as its length, so opposite
  // directions are caught as well as equal ones.
  if (glm::length(glm::cross(u, f)) < 1e-6f) {
    // Forward along up: any up perpendicular to forward will do; prefer world forward, else right.
    u = std::abs(glm::dot(f, kForward)) < 0.9f ? kForward : kRight;
    u = glm::normalize(u - f * glm::dot(u, f));
  }
  return glm::normalize(glm::quatLookAtLH(f, u));
}

glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
  if (glm::length(from) < 1e-8f || glm::length(to) < 1e-8f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  return glm::rotation(glm::normalize(from), glm::normalize(to));
}

glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t) {
  t = Clamp01(t);
  // b and -b are the same rotation; a negative dot means b lies on the longer arc, so its negation
  // is blended instead.
  glm::quat target = glm::dot(a, b) < 0.0f ? -b : b;
  return glm::normalize(a * (1.0f - t) + target * t);
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(const glm::quat& a, const glm::quat& b) {
  // The absolute value treats q and -q as equal, and the cap stops rounding from pushing acos
  // outside its domain. A dot of 0.7071 gives 2 * 45 = 90 degrees.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return glm::degrees(2.0f * std::acos(d));
}

glm::mat4 TRS(glm::vec3 position, const glm::quat& rotation, glm::vec3 scale) {
  glm::mat4 m = glm::mat4_cast(rotation);
  // Scaling the columns puts the scale to the right of the rotation, so it acts first, along the
  // object's own axes.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = glm::vec4(position, 1.0f);
  return m;
}

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
float Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  // floor rounds down for negative t too: Repeat(-30, 360) is -30 + 360 = 330. The clamp absorbs
  // rounding error at the ends.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference -340 folds to 20; from 10 to 350 it is 340, which becomes -20.
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
bool Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude, about 0.001 at 1000, and has a fixed floor for
  // values near zero.
  return std::abs(b - a) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::epsilon() * 8.0f);
}

}  // namespace platform::engine::math
