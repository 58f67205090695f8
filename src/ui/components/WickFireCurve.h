#pragma once
// The path along which the flame of a burning fuse runs, as segments (components) in path order.
//   WickFireCurvePart         a segment: Length in world units, GetPoint(t) (0 at its start, 1 at its
//                             end), DrawGizmos (black, in the editor's scene view).
//   LineWickFireCurve         a straight segment from p1 to p2: Length is their world distance, read on
//                             every call; GetPoint is p1 (1 - t) + p2 t, not clamped.
//   CubicBezierWickFireCurve  a curve from p1 to p3 with p2 as its control point (interpolated twice, a
//                             quadratic Bezier curve, in world positions): GetPoint is the zero vector for
//                             t outside [0, 1]; Length is the stored `length`, which only the authoring
//                             command "UpdateLength" measures (precision straight steps; rounding of the
//                             single-precision steps can drop the last sample). Nothing measures it at
//                             run time. A precision below 1 measures nothing (length 0).
// A missing end point counts as the origin. Main thread only.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace platform::engine {
class Transform;
}

namespace game::ui {

class WickFireCurvePart : public platform::engine::Component {
 public:
  virtual float Length() const = 0;
  virtual glm::vec3 GetPoint(float t) const = 0;
  void DrawGizmos(platform::engine::GizmoSink& sink) override;

 protected:
  // The segment drawn by DrawGizmos: points from t = 0 to 1 in `steps` straight steps.
  virtual int GizmoSteps() const { return 1; }
};

class LineWickFireCurve : public WickFireCurvePart {
 public:
  platform::engine::Transform* p1 = nullptr;
  platform::engine::Transform* p2 = nullptr;

  float Length() const override;
  glm::vec3 GetPoint(float t) const override;
};

class CubicBezierWickFireCurve : public WickFireCurvePart {
 public:
  float length = 0.0f;
  int precision = 20;
  platform::engine::Transform* p1 = nullptr;
  platform::engine::Transform* p2 = nullptr;
  platform::engine::Transform* p3 = nullptr;

  float Length() const override { return length; }
  glm::vec3 GetPoint(float t) const override;
  void UpdateLength();

  // Registers the authoring command "UpdateLength" (idempotent).
  static void RegisterCommands();

 protected:
  int GizmoSteps() const override { return precision > 0 ? precision : 1; }
};

}  // namespace game::ui
