#pragma once
// Internal to the widgets: the walk over the visible UI in draw order that the draw list and the
// raycasts share, so both always agree on order, canvas groups and clipping.
#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <optional>

#include "platform/engine/Geometry.h"

namespace platform::engine {
class GameObject;
class ParticleSystem;
}  // namespace platform::engine

namespace platform::widgets {
class Graphic;
class RectTransform;
}  // namespace platform::widgets

namespace platform::widgets::detail {

struct WalkEntry {
  engine::GameObject* object = nullptr;
  RectTransform* rect = nullptr;  // null for a particle system on a plain object
  Graphic* graphic = nullptr;     // null for a particle system
  const engine::ParticleSystem* particles = nullptr;
  glm::mat4 localToWorld{1.0f};
  glm::vec2 screenOffset{0.0f};  // screen = world xy + offset
  float alpha = 1.0f;            // canvas groups' alpha
  bool blocksRaycasts = true;    // no canvas group above stops raycasts
  std::optional<engine::Rect> clip;
};

// Visits every active and enabled graphic under the active root canvases, in draw order. With
// `point`, subtrees clipped away from that screen point are skipped (raycasts). With `particles`,
// active and enabled particle systems are visited too, after the graphics of their object; on a plain
// (non-UI) object below a UI object only particle systems are visited, through plain objects.
void WalkCanvases(const std::function<void(const WalkEntry&)>& visit, std::optional<glm::vec2> point = std::nullopt,
                  bool particles = false);

inline bool ClipContains(const std::optional<engine::Rect>& clip, glm::vec2 p) {
  return !clip || (p.x >= clip->XMin() && p.x <= clip->XMax() && p.y >= clip->YMin() && p.y <= clip->YMax());
}

// A point of the entry's local space on the screen.
inline glm::vec2 ToScreen(const WalkEntry& e, glm::vec2 local) {
  return glm::vec2(e.localToWorld * glm::vec4(local, 0.0f, 1.0f)) + e.screenOffset;
}

}  // namespace platform::widgets::detail
