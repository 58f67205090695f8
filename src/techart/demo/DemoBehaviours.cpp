/*
 * Drives the demo scenes through component callbacks. PathFollower turns elapsed time into a path
 * parameter in Update and hands it to Place, which can also be called alone to pose the target;
 * its gizmos walk the same path through MoveThrough. Both gizmo methods bring points to world
 * space before drawing.
 */
#include "techart/demo/DemoBehaviours.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/engine/Editor.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"
#include "techart/bezier/BezierData.h"

namespace game::techart::demo {

namespace engine = platform::engine;

void RunOnStart::Start() {
  // Calling an empty std::function throws, hence the test. An action must not add to this list,
  // which could invalidate the loop.
  for (const auto& action : actions)
    if (action) action();
}

void Spin::Update() {
  GetTransform().Rotate(axis, degreesPerSecond * platform::core::GetClock().DeltaTime(), engine::Space::World);
}

void PathFollower::Update() {
  time += platform::core::GetClock().DeltaTime();
  if (!path || secondsPerSegment <= 0.0f) return;
  const int segments = (static_cast<int>(path->points.size()) - 1) / 3;
  if (segments <= 0) return;
  // With 2 seconds per segment and two segments, time 5 gives fmod(2.5, 2) = 0.5, halfway along
  // the first segment.
  Place(std::fmod(time / secondsPerSegment, static_cast<float>(segments)));
}

void PathFollower::Place(float u) {
  if (!path || !target) return;
  const int segments = (static_cast<int>(path->points.size()) - 1) / 3;
  if (segments <= 0) return;
  // Without the cap, u = 2 on two segments would name a third one; capped, it is segment 1 at t =
  // 1, the path's end.
  const int segment = std::min(static_cast<int>(u), segments - 1);
  const float t = u - static_cast<float>(segment);
  const auto& sampler = path->GetBezierTransform();
  const engine::Transform& frame = path->GetTransform();
  target->SetPosition(frame.TransformPoint(sampler.GetPosition(segment * 3, t)));
  target->SetRotation(sampler.GetWorldRotation(segment * 3, t));
  target->SetLocalScale(sampler.GetWorldScale(segment * 3, t) * baseScale);
}

void PathFollower::DrawGizmos(engine::GizmoSink& sink) {
  if (!path) return;
  const engine::Transform& frame = path->GetTransform();
  glm::vec3 previous = frame.TransformPoint(path->Start());
  int lastFrom = 0;
  sink.SetColor(engine::Color(1.0f, 0.85f, 0.2f));
  path->MoveThrough(0.02f, [&](int from, glm::vec3 position, glm::quat, glm::vec3) {
    // MoveThrough does not report s = 0, so the line of a new segment restarts from its computed
    // first point.
    if (from != lastFrom) previous = frame.TransformPoint(path->GetBezierTransform().GetPosition(from, 0.0f));
    lastFrom = from;
    const glm::vec3 p = frame.TransformPoint(position);
    sink.DrawLine(previous, p);
    previous = p;
  });
  const auto& points = path->points;
  sink.SetColor(engine::Color(0.55f, 0.8f, 1.0f));
  for (std::size_t i = 0; i < points.size(); ++i) {
    const glm::vec3 p = frame.TransformPoint(points[i]);
    if (i % 3 == 0) {
      sink.DrawSphere(p, 0.12f);
    } else {
      // Point 1 belongs to anchor 0 and point 2 to anchor 3.
      const std::size_t anchor = i % 3 == 1 ? i - 1 : i + 1;
      if (anchor < points.size()) sink.DrawLine(frame.TransformPoint(points[anchor]), p);
      sink.DrawSphere(p, 0.06f);
    }
  }
}

void MeshWire::DrawGizmos(engine::GizmoSink& sink) {
  const auto* filter = GetComponent<engine::MeshFilter>();
  const engine::Mesh* mesh = filter ? filter->DrawnMesh() : nullptr;
  if (mesh == nullptr) return;
  const auto& vertices = mesh->Vertices();
  const engine::Transform& t = GetTransform();
  const glm::vec3 up(0.0f, lift, 0.0f);
  sink.SetColor(color);
  for (int s = 0; s < mesh->SubMeshCount(); ++s) {
    const auto& tris = mesh->GetTriangles(s);
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
      for (int e = 0; e < 3; ++e) {
        // The lift is added after the transform, so it stays vertical in world space and unscaled
        // however the object is turned.
        const glm::vec3 a = t.TransformPoint(vertices[tris[i + e]]) + up;
        const glm::vec3 b = t.TransformPoint(vertices[tris[i + (e + 1) % 3]]) + up;
        sink.DrawLine(a, b);
      }
  }
}

}  // namespace game::techart::demo
