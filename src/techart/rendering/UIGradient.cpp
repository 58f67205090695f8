/*
 * Recolours the vertices that the base graphic produced, so the base call must come first.
 */
#include "techart/rendering/UIGradient.h"

#include <cmath>

namespace game::techart::rendering {

void UIGradient::OnPopulateMesh(platform::widgets::UiMesh& mesh) const {
  Graphic::OnPopulateMesh(mesh);
  const float angle = std::isfinite(direction) ? direction : 0.0f;
  const float s = std::sin(angle), c = std::cos(angle);
  for (platform::widgets::UiVertex& v : mesh.vertices) {
    // With s = 1 and c = 0, u = 0.75 gives t = 0.5.
    const float t = s * (2.0f * v.uv.x - 1.0f) + c * (2.0f * v.uv.y - 1.0f);
    v.color = platform::engine::Color32(gradient.Evaluate(t));
  }
}

}  // namespace game::techart::rendering
