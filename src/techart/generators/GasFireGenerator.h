#pragma once
// GasFireGenerator: a ring of `segments` upright quads for the gas-fire shader. Every quad keeps the
// same positions (a quad of `size` standing on the object's origin, in the plane z = 0); what places it
// on the ring is its UV channel 1: (centre x, y, z, 1) with the centres at angle i / segments * 360
// degrees, (sin, 0, cos) * radius. UV channel 0 runs over each quad, (0, 0) at its bottom left. The
// normals are the quad's (0, 0, 1) through a matrix of z scale 0, so (0, 0, 0): the shader lights
// nothing by normals.
//
// What a caller may rely on: Reset fills meshFilter and meshRenderer from the object; Validate (and
// UpdateMesh) gives meshFilter a new mesh. 0 segments (or fewer) give an empty mesh; more than
// kMaxSegments, or a radius or size that is not finite, are refused (logged, the old mesh kept).
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "techart/geometry/SimpleMesh.h"

namespace platform::engine {
class MeshFilter;
class MeshRenderer;
}  // namespace platform::engine

namespace game::techart::generators {

class GasFireGenerator : public platform::engine::Component {
 public:
  static constexpr int kMaxSegments = 10000;

  int segments = 5;
  float radius = 1.0f;
  glm::vec2 size{1.0f, 1.0f};
  platform::engine::Ref<platform::engine::MeshFilter> meshFilter;
  platform::engine::Ref<platform::engine::MeshRenderer> meshRenderer;

  void UpdateMesh();
  void Reset() override;
  void Validate() override { UpdateMesh(); }

 private:
  static geometry::SimpleMesh Segment();
  static void AddSegment(geometry::SimpleMesh& mesh, const geometry::SimpleMesh& segment, const glm::mat4& matrix,
                         glm::vec3 size);
};

}  // namespace game::techart::generators
