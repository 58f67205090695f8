#pragma once
// Internal to the widgets: what a component is, looked up once per dynamic type, so that the walks
// over the UI (draw list, raycasts, layout) do not pay several dynamic casts per component per frame.
#include <cstdint>

namespace platform::engine {
class Component;
}

namespace platform::widgets::detail {

enum Kind : std::uint16_t {
  kGraphic = 1 << 0,
  kCanvasGroup = 1 << 1,
  kScrollRect = 1 << 2,
  kCanvas = 1 << 3,
  kLayoutController = 1 << 4,
  kContentSizeFitter = 1 << 5,
  kLayoutGroup = 1 << 6,
  kLayoutElement = 1 << 7,
  kRectTransform = 1 << 8,
  kParticleSystem = 1 << 9,
};

// The kinds of `component`'s exact type (main thread).
std::uint16_t KindsOf(const engine::Component& component);

}  // namespace platform::widgets::detail
