#pragma once
// DepthIntersectionTest: gizmos showing DepthIntersection: a wire box around `renderer`'s world bounds,
// red when the shared mesh of `filter`, placed by `model`, reaches through `knife` by more than
// `depth` on both sides (within `maxDepth` of the knife), green otherwise. Nothing is drawn while any
// of the four references is unset.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace platform::engine

namespace game::techart::geometry {

class DepthIntersectionTest : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::engine::Transform> knife;
  platform::engine::Ref<platform::engine::Transform> model;
  platform::engine::Ref<platform::engine::MeshRenderer> renderer;
  platform::engine::Ref<platform::engine::MeshFilter> filter;
  float depth = 0.0f;
  float maxDepth = 0.0f;

  void DrawGizmos(platform::engine::GizmoSink& sink) override;
};

}  // namespace game::techart::geometry
