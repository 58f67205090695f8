#pragma once
// BezierData: a piecewise cubic Bezier path in the local space of its object, with one rotation and one
// scale per anchor, its edits and a walk along it.
//
// Layout: points run anchor, control, control, anchor, ...; anchor a is point 3a, segment s runs over
// points 3s .. 3s + 3. The sampler (BezierTransform) and the butificator work on the same lists.
//
// What a caller may rely on:
//   - Reset gives the default path: anchors at z = -1, 4 and 9 with their controls, identity rotations,
//     unit scales.
//   - Every edit that changes the path raises onChanged once, at its end; an edit that cannot apply
//     changes nothing, raises nothing and logs a warning. Edits never read past the lists; missing
//     rotation and scale entries read as the identity and one, and an edit first pads them to one per
//     anchor.
//   - AddControlPoint(leftIndex, p): p (world space) becomes a new anchor in the segment starting at
//     anchor leftIndex, with handles along the path's tangent there (a quarter of the chord each way),
//     an identity rotation and the mean scale of its neighbours; the neighbours' outer handles are then
//     rebuilt.
//   - RemoveControlPoint(index): an inner anchor goes with its two handles and the handles around the
//     following anchor are rebuilt; the first or last anchor goes with its two nearest handles (its own
//     and the neighbour's towards it) and the new end's handle is rebuilt. A path keeps two anchors.
//   - Butify(index): BezierButificator::Butify.
//   - MoveThrough(step, handler): for each segment, handler(from, position (local), rotation (world),
//     scale (world)) at s = step, 2 step, ... while s <= 1 (single-precision sums; s = 0 is not
//     reported, s = 1 when the steps reach it exactly). A step of 0 or less, below kMinStep or not
//     finite reports nothing.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "techart/bezier/BezierButificator.h"
#include "techart/bezier/BezierTransform.h"

namespace game::techart::bezier {

class BezierData : public platform::engine::Component {
 public:
  static constexpr float kMinStep = 1e-6f;
  using PositionHandler = std::function<void(int, glm::vec3, glm::quat, glm::vec3)>;

  BezierData();

  std::vector<glm::vec3> points;
  std::vector<glm::quat> rotations;
  std::vector<glm::vec3> scales;

  const std::vector<glm::vec3>& Points() const { return points; }
  const std::vector<glm::vec3>& Scales() const { return scales; }
  // The sampler (the view the path tool calls BezierTransform; C++ keeps that name for the class).
  const BezierTransform& GetBezierTransform() const { return *bezierTransform_; }
  glm::vec3 Start() const { return points.empty() ? glm::vec3(0.0f) : points.front(); }

  // A listener is removed by the token it was added with.
  platform::EventToken SubscribeOnChanges(std::function<void()> listener) {
    return onChanged_.Add(std::move(listener));
  }
  void UnsubscribeOnChanges(platform::EventToken token) { onChanged_.Remove(token); }
  void PushChanges() { onChanged_.Raise(); }

  void AddControlPoint(int leftIndex, glm::vec3 p);
  void RemoveControlPoint(int index);
  void Butify(int index);
  void MoveThrough(float step, const PositionHandler& onPositionHandler) const;

  void Reset() override;

 private:
  void Init();

  std::optional<BezierTransform> bezierTransform_;
  std::optional<BezierButificator> bezierButificator_;
  platform::Event<> onChanged_;
};

}  // namespace game::techart::bezier
