/*
 * Draws the result of DepthIntersection::Intersect as the colour of a box; the test uses the
 * vertices of filter placed by model, while the box comes from renderer alone.
 */
#include "techart/geometry/DepthIntersectionTest.h"

#include "platform/engine/Editor.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"
#include "techart/geometry/DepthIntersection.h"

namespace game::techart::geometry {

void DepthIntersectionTest::DrawGizmos(platform::engine::GizmoSink& sink) {
  // Also covers a filter without a mesh, which is dereferenced below.
  if (!knife || !model || !renderer || !filter || !filter->SharedMesh()) return;
  const bool through = DepthIntersection::Intersect(*knife, *model, *filter->SharedMesh(), depth, maxDepth);
  sink.SetColor(through ? platform::engine::Color::Red() : platform::engine::Color::Green());
  const platform::engine::Bounds box = renderer->WorldBounds();
  sink.DrawWireCube(box.center, box.Size());
}

}  // namespace game::techart::geometry
