/*
 * Turns a graphic's rectangle and colour into quads: BuildMesh empties the caller's mesh, then the
 * virtual OnPopulateMesh appends to it.
 */
#include "platform/widgets/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/RectTransform.h"

namespace platform::widgets {

// Corner order matters, since every four vertices form one quad; each call adds four and keeps
// those already there.
void UiMesh::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, engine::Color32 color) {
  vertices.push_back({{min.x, min.y}, {uvMin.x, uvMin.y}, color});
  vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, color});
  vertices.push_back({{max.x, max.y}, {uvMax.x, uvMax.y}, color});
  vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, color});
}

Graphic::Graphic() { EnsureRect(GetGameObject()); }

RectTransform& Graphic::GetRectTransform() const { return EnsureRect(GetGameObject()); }

// Clearing here lets an override add nothing and so draw nothing.
void Graphic::BuildMesh(UiMesh& mesh) const {
  mesh.Clear();
  OnPopulateMesh(mesh);
}

void Graphic::OnPopulateMesh(UiMesh& mesh) const {
  const engine::Rect r = GetRectTransform().GetRect();
  mesh.AddQuad({r.XMin(), r.YMin()}, {r.XMax(), r.YMax()}, {0.0f, 0.0f}, {1.0f, 1.0f}, engine::Color32(color_));
}

}  // namespace platform::widgets
