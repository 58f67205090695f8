#pragma once
// The three lists of a Bezier path and how the path tool reads them: points (anchor, control, control,
// anchor, ...; 3k + 1 for k segments) and one rotation and one scale per anchor. A rotation or scale
// entry that is missing (uneven lists) reads as the identity and one; an anchor count is taken from
// the points.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace game::techart::bezier {

struct BezierLists {
  std::vector<glm::vec3>* points = nullptr;
  std::vector<glm::quat>* rotations = nullptr;
  std::vector<glm::vec3>* scales = nullptr;

  int Count() const { return static_cast<int>(points->size()); }
  int Anchors() const { return points->empty() ? 0 : (Count() - 1) / 3 + 1; }
  glm::vec3 Point(int i) const { return (*points)[static_cast<std::size_t>(i)]; }
  glm::quat Rotation(int anchor) const {
    return anchor >= 0 && anchor < static_cast<int>(rotations->size()) ? (*rotations)[static_cast<std::size_t>(anchor)]
                                                                       : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  }
  glm::vec3 Scale(int anchor) const {
    return anchor >= 0 && anchor < static_cast<int>(scales->size()) ? (*scales)[static_cast<std::size_t>(anchor)]
                                                                    : glm::vec3(1.0f);
  }
  // Pads the rotations and scales to one per anchor (before an edit writes them).
  void Even() const {
    const auto anchors = static_cast<std::size_t>(Anchors());
    if (rotations->size() < anchors) rotations->resize(anchors, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (scales->size() < anchors) scales->resize(anchors, glm::vec3(1.0f));
  }
};

}  // namespace game::techart::bezier
