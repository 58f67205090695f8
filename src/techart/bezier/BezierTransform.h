#pragma once
// BezierTransform: samples a Bezier path of a BezierData: positions (in the object's local space),
// rotations, scales and tangents, from the lists at the time of the call.
//
// What a caller may rely on (`from` is a segment's first point index, t in 0..1, clamped):
//   - GetPosition(from, t): the cubic over points from .. from + 3. A `from` past the last segment
//     start reads the last segment; a path of fewer than 4 points gives its first point (or the origin).
//   - GetControlRotation(from, t): object rotation x the normalised lerp of the rotations of anchor
//     from / 3 and the next one (the same anchor again at the end).
//   - GetWorldRotation(from, t): object rotation x the path's look rotation along the tangent (world up)
//     x the lerped anchor rotation, so the object's rotation counts once. A zero tangent looks along +z.
//   - GetWorldScale(from, t): the lerped anchor scale times the object's world scale, axis by axis (not
//     turned by the object's rotation, which would make a uniform scale uneven on a rotated path).
//   - GetTangent(from, p): the unit tangent at the sample closest to the local point p (the origin when
//     the curve has no direction there).
// Rotation and scale entries that are missing read as the identity and one (BezierLists).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Ref.h"
#include "techart/bezier/BezierLists.h"

namespace platform::engine {
class Transform;
}

namespace game::techart::bezier {

class BezierTransform {
 public:
  BezierTransform(platform::engine::Transform* transform, std::vector<glm::vec3>* points,
                  std::vector<glm::quat>* rotations, std::vector<glm::vec3>* scales);

  glm::vec3 GetPosition(int from, float t) const;
  glm::quat GetControlRotation(int from, float t) const;
  glm::quat GetWorldRotation(int from, float t) const;
  glm::vec3 GetWorldScale(int from, float t) const;
  glm::vec3 GetTangent(int from, glm::vec3 p) const;

 private:
  glm::quat GetPathRotation(int index, float t) const;
  glm::quat AnchorRotation(int from, float t) const;
  glm::quat ObjectRotation() const;
  // The first point of the segment that `from` names, held to the last segment; -1 without a segment.
  int SegmentStart(int from) const;

  platform::engine::Ref<platform::engine::Transform> transform_;
  BezierLists lists_;
};

}  // namespace game::techart::bezier
