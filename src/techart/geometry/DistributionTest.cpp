/*
 * Draws the points of EvenSphereDistribution up to a limit, warning once per component rather than
 * on each draw.
 */
#include "techart/geometry/DistributionTest.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/Editor.h"
#include "techart/geometry/EvenSphereDistribution.h"

namespace game::techart::geometry {

void DistributionTest::DrawGizmos(platform::engine::GizmoSink& sink) {
  if (count > kMaxGizmos && !warned_) {
    platform::log::Warning("{}: {} points are more than {}; the first {} are drawn", GetName(), count, kMaxGizmos,
                           kMaxGizmos);
    warned_ = true;
  }
  const int shown = std::min(count, kMaxGizmos);
  // The full count is passed on, so a cut-off drawing keeps the true spacing: of 20000 points, the
  // first 10000 cover the +z half.
  for (int i = 0; i < shown; ++i) sink.DrawSphere(EvenSphereDistribution::Calculate(count, i, radius), 0.1f);
}

}  // namespace game::techart::geometry
