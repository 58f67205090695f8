/*
 * Maps a screen point into each walked graphic's local space and collects the graphics whose
 * rectangle holds it. The canvas walk supplies entries in draw order, so RaycastAll reverses its
 * hits to put the topmost first. Raycast and IsPointerOverUI both run that full pass and look only
 * at its result.
 */
#include "platform/widgets/Raycast.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/CanvasWalk.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"

namespace platform::widgets {

std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) {
  std::vector<RaycastResult> hits;
  int order = 0;
  detail::WalkCanvases(
      [&](const detail::WalkEntry& e) {
        // Counted before the filters, so the value is the graphic's place in the walk, not among
        // the hits.
        const int myOrder = order++;
        if (!e.graphic->RaycastTarget() || !e.blocksRaycasts) return;
        if (!detail::ClipContains(e.clip, screenPoint)) return;
        const engine::Rect r = e.rect->GetRect();
        const glm::mat4& m = e.localToWorld;
        const glm::vec2 world = screenPoint - e.screenOffset;
        glm::vec2 local;
        if (m[0][1] == 0.0f && m[1][0] == 0.0f) {
          // Not rotated (the usual case): undo the scale and the translation directly.
          if (m[0][0] == 0.0f || m[1][1] == 0.0f) return;  // scaled to nothing: not hit
          local = {(world.x - m[3][0]) / m[0][0], (world.y - m[3][1]) / m[1][1]};
        } else {
          // Rotated: the point in the rectangle's plane z = 0 through the inverse transform.
          local = glm::vec2(glm::inverse(m) * glm::vec4(world, m[3][2], 1.0f));
          // A matrix without an inverse can give NaN, which would fail every comparison below and
          // count as a hit.
          if (!std::isfinite(local.x) || !std::isfinite(local.y)) return;
        }
        // Slack for rounding, scaled to the longer side: 1920 units give 1.92, and it never drops
        // below 0.001.
        const float eps = 1e-3f * std::max(1.0f, std::max(r.width, r.height));
        if (local.x < r.XMin() - eps || local.x > r.XMax() + eps || local.y < r.YMin() - eps ||
            local.y > r.YMax() + eps)
          return;
        RaycastResult hit;
        hit.gameObject = e.object;
        hit.graphic = e.graphic;
        hit.screenPosition = screenPoint;
        hit.order = myOrder;
        hits.push_back(std::move(hit));
      },
      screenPoint);
  std::reverse(hits.begin(), hits.end());
  return hits;
}

RaycastResult Raycast(glm::vec2 screenPoint) {
  std::vector<RaycastResult> hits = RaycastAll(screenPoint);
  return hits.empty() ? RaycastResult{} : std::move(hits.front());
}

bool IsPointerOverUI(glm::vec2 screenPoint) { return !RaycastAll(screenPoint).empty(); }

}  // namespace platform::widgets
