#pragma once
// TriangulationTest: triangulates the polygon whose corners are `transforms` (world positions, in list
// order) into `filter`'s mesh on the command "Execute"; its gizmos join each corner to the next (an
// open chain). Corners that are gone are left out (logged).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class MeshFilter;
class Transform;
}  // namespace platform::engine

namespace game::techart::geometry {

class TriangulationTest : public platform::engine::Component {
 public:
  std::vector<platform::engine::Ref<platform::engine::Transform>> transforms;
  platform::engine::Ref<platform::engine::MeshFilter> filter;

  void Execute();
  void DrawGizmos(platform::engine::GizmoSink& sink) override;
};

}  // namespace game::techart::geometry
