/*
 * Supplies the geometry of the fuse's path: the flame asks a segment for points by t, and the
 * path's length is the sum of the segments' lengths. End points are read from their transforms on
 * each call, so a moved transform moves the path at once, but a curve's stored length stays as it
 * was until UpdateLength runs again.
 */
#include "ui/components/WickFireCurve.h"

#include <functional>

#include "platform/engine/Editor.h"
#include "platform/engine/Transform.h"

namespace game::ui {

namespace {
glm::vec3 At(const platform::engine::Transform* t) { return t ? t->Position() : glm::vec3(0.0f); }
}  // namespace

void WickFireCurvePart::DrawGizmos(platform::engine::GizmoSink& sink) {
  sink.SetColor(platform::engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
  const int steps = GizmoSteps();
  glm::vec3 from = GetPoint(0.0f);
  // Each line starts where the last one ended, so the drawn path has no gaps.
  for (int i = 1; i <= steps; ++i) {
    const glm::vec3 to = GetPoint(static_cast<float>(i) / static_cast<float>(steps));
    sink.DrawLine(from, to);
    from = to;
  }
}

float LineWickFireCurve::Length() const { return glm::distance(At(p1), At(p2)); }

glm::vec3 LineWickFireCurve::GetPoint(float t) const { return At(p1) * (1.0f - t) + At(p2) * t; }

glm::vec3 CubicBezierWickFireCurve::GetPoint(float t) const {
  if (t < 0.0f || t > 1.0f) return glm::vec3(0.0f);
  const glm::vec3 a = glm::mix(At(p1), At(p2), t);
  const glm::vec3 b = glm::mix(At(p2), At(p3), t);
  // For p1 (0, 0, 0), p2 (2, 4, 0), p3 (4, 0, 0) and t = 0.5, a is (1, 2, 0), b is (3, 2, 0) and
  // the point is (2, 2, 0). The curve bends toward p2 without reaching it.
  return glm::mix(a, b, t);
}

void CubicBezierWickFireCurve::UpdateLength() {
  length = 0.0f;
  if (precision < 1) return;
  const float step = 1.0f / static_cast<float>(precision);
  glm::vec3 previous = At(p1);
  // A precision of 4 samples t at 0.25, 0.5, 0.75 and 1. Straight steps cut the bends, so a higher
  // precision measures a bent curve a little longer.
  for (float t = step; t <= 1.0f; t += step) {
    const glm::vec3 point = GetPoint(t);
    length += glm::distance(previous, point);
    previous = point;
  }
}

void CubicBezierWickFireCurve::RegisterCommands() {
  platform::engine::GetCommands().Register<CubicBezierWickFireCurve>(
      "UpdateLength", std::function<void(CubicBezierWickFireCurve&)>(&CubicBezierWickFireCurve::UpdateLength));
}

}  // namespace game::ui
