#pragma once
// Small builders for UI made in code (templates, screens, SDK panels): a root canvas, rectangles placed
// by anchor, stretched over their parent or inset from its edges, sprites and texts. Sizes and
// positions are canvas units (the 1080 x 1920 reference under a scaled canvas).
//
//   RectTransform& panel = build::Place("Panel", root, {0.5f, 1.0f}, {960, 400}, {0, -80});
//   build::AddImage(panel, "panel", true);  // takes the touches that land on it
//   build::AddLabel(build::Stretch("Title", panel, 24), "<b>Settings</b>", 56, ink);
//
// What a caller may rely on:
//   - Each builder sets exactly what it names; everything else keeps the widget's own default. A new
//     rectangle is a child of `parent`, last among its siblings.
//   - The builders live in their own namespace so that a call always names them (build::Place): they
//     never meet a file's own helpers through argument-dependent lookup.
#include <glm/glm.hpp>
#include <string>

#include "platform/engine/Color.h"
#include "platform/widgets/Layout.h"

namespace platform::engine {
class Transform;
}

namespace platform::widgets {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace platform::widgets

namespace platform::widgets::build {

// How far a stretched rectangle stays inside each edge of its parent.
struct Edges {
  float left = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float top = 0.0f;
};

// A root canvas (a new object of the current scene) drawn at `sortingOrder`, with a scaler from the
// reference size that matches the width (0) or the height (1) or between.
Canvas& RootCanvas(std::string name, int sortingOrder = 0, float matchWidthOrHeight = 0.0f);

// A rectangle of `size` with both anchors at `anchor` (a point of the parent, as fractions, 0 bottom-left)
// and its pivot at the same point of itself, `position` away from it: {0.5, 1} hangs it from the middle
// of the top edge, {0, 0} stands it in the bottom-left corner.
RectTransform& Place(std::string name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 size,
                     glm::vec2 position = {0.0f, 0.0f});
// The same with a pivot of its own (a point of the rectangle, as fractions).
RectTransform& Place(std::string name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size,
                     glm::vec2 position);
// A rectangle of `size` with its anchors at `anchor` and its centre there, `offset` away from it (the
// pivot stays in the middle whatever the anchor).
RectTransform& PlaceCentred(std::string name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 size,
                            glm::vec2 offset = {0.0f, 0.0f});
// A rectangle over the whole parent, `edges` inside it; it follows the parent's size.
RectTransform& Stretch(std::string name, engine::Transform& parent, Edges edges = {});
// A rectangle over the whole parent, `inset` inside each edge.
RectTransform& Stretch(std::string name, engine::Transform& parent, float inset);

// A sprite over the rectangle (an empty name draws the plain colour); it takes touches only when
// `raycastTarget`.
Image& AddImage(RectTransform& rect, std::string sprite, bool raycastTarget = false);
// The same tinted `color`.
Image& AddImage(RectTransform& rect, std::string sprite, engine::Color color, bool raycastTarget = false);

// A text in the rectangle (rich-text markup), wrapped at its width; it takes no touches.
Text& AddText(RectTransform& rect, std::string text, float fontSize, engine::Color color,
              Alignment alignment = Alignment::MiddleCenter);
// The same on one line: it does not wrap.
Text& AddLabel(RectTransform& rect, std::string text, float fontSize, engine::Color color,
               Alignment alignment = Alignment::MiddleCenter);

}  // namespace platform::widgets::build
