#pragma once
// Small components of the tech-art demo scenes (designer glue, not library pieces):
//   RunOnStart   runs its actions once, at Start (the scene is active then, so batching, generating and
//                stamping see the objects as the game shows them);
//   Spin         turns its object about an axis;
//   PathFollower moves `target` along a BezierData (position, rotation and scale of the path) and
//                draws the path, its anchors and handles as gizmos;
//   MeshWire     draws the triangle edges of its object's mesh as gizmos.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Transform;
}

namespace game::techart::bezier {
class BezierData;
}

namespace game::techart::demo {

class RunOnStart : public platform::engine::Component {
 public:
  std::vector<std::function<void()>> actions;

 protected:
  void Start() override;
};

class Spin : public platform::engine::Component {
 public:
  glm::vec3 axis{0.0f, 1.0f, 0.0f};
  float degreesPerSecond = 30.0f;

 protected:
  void Update() override;
};

class PathFollower : public platform::engine::Component {
 public:
  platform::engine::Ref<bezier::BezierData> path;
  platform::engine::Ref<platform::engine::Transform> target;
  float secondsPerSegment = 2.0f;
  float time = 0.0f;
  glm::vec3 baseScale{1.0f};  // the target's own size, times the path's scale

  // Places the target at path parameter `u` (segment index + fraction).
  void Place(float u);
  void DrawGizmos(platform::engine::GizmoSink& sink) override;

 protected:
  void Update() override;
};

class MeshWire : public platform::engine::Component {
 public:
  platform::engine::Color color{0.15f, 0.2f, 0.25f, 1.0f};
  float lift = 0.01f;  // along world up, so the lines sit on a flat surface

  void DrawGizmos(platform::engine::GizmoSink& sink) override;
};

}  // namespace game::techart::demo
