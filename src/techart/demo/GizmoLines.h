#pragma once
// GizmoLines: shows the gizmos of chosen objects in the running game, where no renderer draws gizmos:
// every frame (late) it records their DrawGizmos into a GizmoRecorder and turns the shapes into one
// mesh of thin bars in the shapes' colours (lines, wire boxes, wire spheres as three rings, solid
// spheres as small diamonds), drawn unlit and two-sided by the MeshFilter and MeshRenderer it adds.
// Each colour change makes the following bars a little wider, so an outline drawn over another one of
// the same place (an area's box over its cells' boxes) shows instead of flickering with it.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Editor.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class GameObject;
class Mesh;
}  // namespace platform::engine

namespace game::techart::demo {

class GizmoLines : public platform::engine::Component {
 public:
  std::vector<platform::engine::Ref<platform::engine::GameObject>> sources;
  float lineWidth = 0.03f;
  // The colour each source starts with (components that set none draw in it).
  platform::engine::Color defaultColor{0.2f, 0.22f, 0.25f, 1.0f};

  // The mesh of the given shapes, filled into `into` (cleared first) or a new mesh.
  static std::shared_ptr<platform::engine::Mesh> BuildMesh(
      const std::vector<platform::engine::GizmoRecorder::Shape>& shapes, float lineWidth,
      std::shared_ptr<platform::engine::Mesh> into = nullptr);
  const platform::engine::GizmoRecorder& Recorded() const { return recorder_; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  platform::engine::GizmoRecorder recorder_;
  std::shared_ptr<platform::engine::Mesh> mesh_;
};

}  // namespace game::techart::demo
