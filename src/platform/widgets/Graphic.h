#pragma once
// Graphic: the base of everything drawn on a canvas, and the mesh hook of custom graphics.
//
//   class Stripes : public Graphic {
//    protected:
//     void OnPopulateMesh(UiMesh& mesh) const override {
//       Graphic::OnPopulateMesh(mesh);                 // the base quad
//       for (UiVertex& v : mesh.vertices) v.color = ...;  // replaces the tint
//     }
//   };
//
// What a caller may rely on:
//   - A Graphic draws its rectangle. The base mesh is one quad over the rectangle with vertices in the
//     order bottom-left, top-left, top-right, bottom-right, UV0 from (0, 0) at the bottom-left to
//     (1, 1) at the top-right, every vertex in the graphic's colour. A subclass may rewrite the mesh;
//     vertex colours are what is drawn (the colour is not multiplied in again). The mesh is built
//     when drawn, so it always reflects the current rectangle and values.
//   - The drawn colour is the vertex colour x the tint (SetTint, white by default: the state colour a
//     selectable gives its target graphic), and the drawn alpha is that alpha x the canvas groups'
//     alpha x the fade alpha (SetFadeAlpha, which toggles use for their check mark). A graphic with
//     alpha 0 is not drawn but still takes raycasts.
//   - Raycasts hit a graphic that is active in the hierarchy, enabled, a raycast target, under a
//     canvas, not below a canvas group that stops raycasts, and inside its rectangle and every
//     clipping scroll view above it (Raycast.h).
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace platform::widgets {

class RectTransform;

struct UiVertex {
  glm::vec2 position{0.0f};  // local units, relative to the rectangle's pivot
  glm::vec2 uv{0.0f};
  engine::Color32 color;
};

// Quads: every four vertices, in the order bottom-left, top-left, top-right, bottom-right.
struct UiMesh {
  std::vector<UiVertex> vertices;
  void Clear() { vertices.clear(); }
  void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, engine::Color32 color);
};

class Graphic : public engine::Component {
 public:
  Graphic();

  engine::Color GetColor() const { return color_; }
  void SetColor(engine::Color color) { color_ = color; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  float FadeAlpha() const { return fadeAlpha_; }
  void SetFadeAlpha(float alpha) { fadeAlpha_ = alpha; }
  engine::Color Tint() const { return tint_; }
  void SetTint(engine::Color tint) { tint_ = tint; }

  RectTransform& GetRectTransform() const;

  // The sprite to draw the mesh with; empty for a plain colour.
  virtual std::string SpriteName() const { return {}; }
  // Builds the mesh (clears it first).
  void BuildMesh(UiMesh& mesh) const;

 protected:
  virtual void OnPopulateMesh(UiMesh& mesh) const;

 private:
  engine::Color color_ = engine::Color::White();
  bool raycastTarget_ = true;
  float fadeAlpha_ = 1.0f;
  engine::Color tint_ = engine::Color::White();
};

}  // namespace platform::widgets
