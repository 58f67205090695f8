/*
 * Draws at most one quad: the rectangle is first shrunk to the sprite's aspect ratio if asked,
 * then cut to the fill amount. In that order the fill is a share of the visible picture, not of
 * the whole rectangle.
 */
#include "platform/widgets/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Resources.h"
#include "platform/widgets/RectTransform.h"

namespace platform::widgets {

void Image::SetSprite(const engine::Sprite& sprite) { sprite_ = sprite.name; }

void Image::SetFillAmount(float amount) {
  // NaN counts as empty, so a bad division upstream never draws garbage.
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::OnPopulateMesh(UiMesh& mesh) const {
  const RectTransform& rt = GetRectTransform();
  engine::Rect r = rt.GetRect();

  if (preserveAspect_ && !sprite_.empty()) {
    engine::Resources& resources = engine::GetResources();
    if (resources.Contains<engine::Sprite>(sprite_)) {
      const auto sprite = resources.Load<engine::Sprite>(sprite_);
      // Zero sizes are excluded because both ratios divide by them.
      if (sprite && sprite->size.x > 0.0f && sprite->size.y > 0.0f && r.width > 0.0f && r.height > 0.0f) {
        const float spriteRatio = sprite->size.x / sprite->size.y;
        const float rectRatio = r.width / r.height;
        const glm::vec2 pivot = rt.Pivot();
        // A relatively wider sprite keeps the full width and loses height: 200x100 in a 100x100
        // rectangle gives h = 50, and pivot 0.5 moves it up by 25.
        if (spriteRatio > rectRatio) {
          const float h = r.width / spriteRatio;
          r.y += (r.height - h) * pivot.y;
          r.height = h;
        } else {
          const float w = r.height * spriteRatio;
          r.x += (r.width - w) * pivot.x;
          r.width = w;
        }
      }
    }
  }

  // The mesh stays empty here, as BuildMesh has already cleared it.
  if (fillAmount_ <= 0.0f) return;
  glm::vec2 min{r.XMin(), r.YMin()}, max{r.XMax(), r.YMax()};
  glm::vec2 uvMin{0.0f}, uvMax{1.0f};
  const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
  if (fillAmount_ < 1.0f) {
    // Position and UV are cut by the same share: 0.25 of a 100 wide picture keeps 25 units, with U
    // from 0 to 0.25 at the left origin or 0.75 to 1 at the right.
    const float length = (max[axis] - min[axis]) * fillAmount_;
    if (fillOrigin_ == FillOrigin::LeftOrBottom) {
      max[axis] = min[axis] + length;
      uvMax[axis] = fillAmount_;
    } else {
      min[axis] = max[axis] - length;
      uvMin[axis] = 1.0f - fillAmount_;
    }
  }
  mesh.AddQuad(min, max, uvMin, uvMax, engine::Color32(GetColor()));
}

}  // namespace platform::widgets
