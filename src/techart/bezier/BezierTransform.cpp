/*
 * Evaluates the path on demand and caches nothing. Positions and tangents come out local to the
 * object, while GetWorldRotation and GetWorldScale fold in the object's transform, so a caller
 * converts positions to world space itself. When transform_ gives no object, rotation counts as
 * identity and scale as one. The lists must outlive this object.
 */
#include "techart/bezier/BezierTransform.h"

#include <algorithm>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "techart/bezier/BezierCurve.h"

namespace game::techart::bezier {

namespace math = platform::engine::math;

BezierTransform::BezierTransform(platform::engine::Transform* transform, std::vector<glm::vec3>* points,
                                 std::vector<glm::quat>* rotations, std::vector<glm::vec3>* scales)
    : transform_(transform), lists_{points, rotations, scales} {}

int BezierTransform::SegmentStart(int from) const {
  const int count = lists_.Count();
  if (count < 4) return -1;
  // With seven points, from 6 is held to 3. The value is not rounded, so callers pass multiples of
  // 3.
  return std::clamp(from, 0, count - 4);
}

glm::quat BezierTransform::ObjectRotation() const {
  const platform::engine::Transform* t = transform_.Get();
  return t ? t->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

glm::vec3 BezierTransform::GetPosition(int from, float t) const {
  const int s = SegmentStart(from);
  if (s < 0) return lists_.Count() > 0 ? lists_.Point(0) : glm::vec3(0.0f);
  return BezierCurve::Cube(lists_.Point(s), lists_.Point(s + 1), lists_.Point(s + 2), lists_.Point(s + 3), t);
}

glm::quat BezierTransform::AnchorRotation(int from, float t) const {
  const int i = std::max(from, 0) / 3;
  const glm::quat a = lists_.Rotation(i);
  // On three anchors, from 3 blends anchors 1 and 2, while from 6 uses anchor 2 twice.
  const glm::quat b = i >= lists_.Anchors() - 1 ? a : lists_.Rotation(i + 1);
  return math::Nlerp(a, b, t);
}

glm::quat BezierTransform::GetControlRotation(int from, float t) const {
  return ObjectRotation() * AnchorRotation(from, t);
}

glm::quat BezierTransform::GetPathRotation(int index, float t) const {
  const int count = lists_.Count();
  if (count < 4) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  // Past the last segment start the direction at the path's end is used whatever t was: with seven
  // points, index 6 becomes index 3 at t = 1.
  if (index > count - 4) {
    index = count - 4;
    t = 1.0f;
  }
  index = std::max(index, 0);
  const glm::vec3 tangent = BezierCurve::Tangent(lists_.Point(index), lists_.Point(index + 1), lists_.Point(index + 2),
                                                 lists_.Point(index + 3), t);
  const float length = glm::length(tangent);
  if (!(length > 1e-12f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  return math::LookRotation(tangent / length, math::kUp);
}

glm::quat BezierTransform::GetWorldRotation(int from, float t) const {
  // Quaternion products act from right to left, so the anchor rotation is applied first, relative
  // to the path direction; swapping the last two factors would turn it about the object's axes
  // instead.
  return ObjectRotation() * GetPathRotation(from, t) * AnchorRotation(from, t);
}

glm::vec3 BezierTransform::GetWorldScale(int from, float t) const {
  const int i = std::max(from, 0) / 3;
  // Scales 1 and 3 at t = 0.25 give 1.5; an object scale of 2 makes that 3.
  const glm::vec3 scale = BezierCurve::Lerp(lists_.Scale(i), lists_.Scale(i + 1), t);
  // Scaled by the object's scale, not turned by its rotation: a scale is no direction, and turning one
  // would make a uniform scale uneven (or negative) on a rotated path object.
  const platform::engine::Transform* object = transform_.Get();
  return object ? scale * object->LossyScale() : scale;
}

glm::vec3 BezierTransform::GetTangent(int from, glm::vec3 p) const {
  const int s = SegmentStart(from);
  if (s < 0) return glm::vec3(0.0f);
  const glm::vec3 a = lists_.Point(s), b = lists_.Point(s + 1), c = lists_.Point(s + 2), d = lists_.Point(s + 3);
  float distance = 0.0f;
  const float t = BezierCurve::CubeInverse(a, b, c, d, p, distance);
  const glm::vec3 tangent = BezierCurve::Tangent(a, b, c, d, t);
  const float length = glm::length(tangent);
  // A zero result is what makes AddControlPoint fall back to the chord.
  return length > 1e-12f ? tangent / length : glm::vec3(0.0f);
}

}  // namespace game::techart::bezier
