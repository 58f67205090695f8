#pragma once
// DistributionTest: shows EvenSphereDistribution as gizmos: a solid sphere of radius 0.1 at each of the
// `count` points (world coordinates). At most kMaxGizmos points are drawn (a larger count is logged).
#include "platform/engine/Component.h"

namespace game::techart::geometry {

class DistributionTest : public platform::engine::Component {
 public:
  static constexpr int kMaxGizmos = 10000;

  int count = 0;
  float radius = 0.0f;

  void DrawGizmos(platform::engine::GizmoSink& sink) override;

 private:
  bool warned_ = false;
};

}  // namespace game::techart::geometry
