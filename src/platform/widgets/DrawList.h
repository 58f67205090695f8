#pragma once
// The widget tree as the renderer draws it: a flat list of quads and text blocks, back to front.
//
//   widgets::DrawList list = widgets::BuildDrawList();   // after the UI layout hook of the frame
//   for (const widgets::DrawItem& item : list.items) {
//     if (const auto* quad = std::get_if<widgets::DrawQuad>(&item.content)) ...  // sprite or plain colour
//     if (const auto* text = std::get_if<widgets::DrawText>(&item.content)) ...  // runs of glyphs
//   }
//
// What the renderer may rely on:
//   - Coordinates are screen pixels with the origin at the BOTTOM-LEFT and y up (as Input). ImGui
//     wants top-left: y_imgui = list.screenSize.y - y.
//   - Order: canvases by sort order (ties: the canvas created first), then each canvas's objects in
//     hierarchy order (parents before children, children in sibling order). Later items are on top.
//   - Only what is visible is listed: objects active in the hierarchy, graphics enabled, final alpha
//     above zero, text not empty, not wholly outside its clip (an item of a scrolled-away list row is
//     left out). Canvas-group alpha is already multiplied into every colour. Nothing is culled
//     against the screen's edges.
//   - `clip`, when present, is the axis-aligned screen rectangle (already the intersection of every
//     clipping scroll view above the item) outside of which nothing of the item may be drawn.
//   - A quad is the visible part of an image or plain graphic: fill amount and preserve-aspect are
//     applied; each corner carries its own UV (0,0 = the sprite's bottom-left, 1,1 = its top-right)
//     and its own colour (tint, or per-vertex colours of a gradient graphic). The corners may form a
//     rotated or scaled parallelogram (an object rotated about the screen axis).
//   - An empty sprite name means a plain rectangle in the corners' colours; an unknown name is the
//     renderer's to report (it should draw the plain rectangle).
//   - A particle system on an object under a canvas (a UI object, or a plain object below one) is drawn
//     here, not in the 3D scene: after its object's graphics, before its children, each particle a
//     plain square quad of its colour, centred on its position, its size in canvas units, turned by its
//     rotation. Its canvas groups' alpha and clips apply as to any item.
//   - A text block is laid out already, with the same metrics as the renderer's font when the
//     renderer installed them (SetTextMetrics in RichText.h): each run starts at `position` (the
//     top-left of its glyph box, screen px), in `pixelSize` px DejaVu Sans (bold when `bold`), turned
//     by `angle` radians counter-clockwise about `position` (0 for unrotated text). A run never holds
//     a line break.
//   - The list owns its strings: it stays valid whatever happens to the widgets afterwards.
//
// BuildDrawList does not run the layout; the EventSystem's render hook does, so add the renderer's
// render hook after constructing the EventSystem (or call Canvas::ForceUpdateCanvases() first).
#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"

namespace platform::widgets {

// One quad. Corners in the order bottom-left, top-left, top-right, bottom-right of the picture.
struct DrawQuad {
  std::string sprite;
  std::array<glm::vec2, 4> corners{};
  std::array<glm::vec2, 4> uvs{};
  std::array<engine::Color32, 4> colors{};
};

// A piece of text of one style on one line.
struct DrawTextRun {
  std::string text;        // UTF-8, no line breaks
  glm::vec2 position{0};   // top-left of the run's glyph box, screen px
  float pixelSize = 0.0f;  // font size in screen px
  float width = 0.0f;      // advance of the run in screen px (the installed metrics)
  engine::Color32 color;
  bool bold = false;
  std::string link;  // the link id when the run is inside <link>, else empty
};

struct DrawText {
  std::vector<DrawTextRun> runs;
  float angle = 0.0f;  // radians, counter-clockwise, about each run's position
};

struct DrawItem {
  std::variant<DrawQuad, DrawText> content;
  std::optional<engine::Rect> clip;
  int objectId = 0;  // instance id of the object that drew it (debugging, tests)
};

struct DrawList {
  glm::ivec2 screenSize{0};
  std::vector<DrawItem> items;
};

// Walks the active canvases of the current world (see the order above).
DrawList BuildDrawList();

}  // namespace platform::widgets
