#pragma once
// Draws the widgets' draw list (platform/widgets/DrawList.h) into a Dear ImGui draw list.
//
// ImGui coordinates here are drawable pixels with the origin at the top left; the list's bottom-left
// pixels are flipped with its screen height. In list order (later on top):
//   - quads: a sprite is textured with the quad's UVs and per-corner colours; an empty sprite name is a
//     plain quad in the corner colours; a missing sprite is the plain quad with a magenta outline and
//     cross over it, so it is seen on screen (reported once by SpriteStore);
//   - 9-slice: a quad that shows a whole sprite with a border is drawn as nine parts: the corners keep
//     their size (the border in sprite pixels times `uiScale`, the canvas scale), the edges stretch
//     along one axis, the middle along both; a quad smaller than its two borders shrinks them alike.
//     (A cut quad, from a fill amount below 1, is drawn plainly);
//   - texts: each run in DejaVu Sans (bold when asked) at its em size, its colour, turned by the text's
//     angle about the run's position;
//   - an item's clip rectangle limits it (an empty clip hides it).
// Plain quads, atlas sprites and text all sample the font atlas, so ImGui merges them into few draw
// calls; a sprite with a texture of its own switches texture.
#include "platform/widgets/DrawList.h"

struct ImDrawList;

namespace platform::render {

class Fonts;
class SpriteStore;

struct UiStats {
  int quads = 0;
  int runs = 0;
  int missing = 0;  // quads drawn as the missing-sprite placeholder
  int sliced = 0;   // quads drawn in nine parts
};

class UiRenderer {
 public:
  UiRenderer(SpriteStore& sprites, const Fonts& fonts) : sprites_(sprites), fonts_(fonts) {}

  // `screenHeight` is used when the list carries no screen size; `uiScale` is screen pixels per
  // canvas unit (sprite borders are in canvas units, one per sprite pixel).
  void Draw(const widgets::DrawList& list, ImDrawList& out, float screenHeight, float uiScale = 1.0f);
  const UiStats& Stats() const { return stats_; }

 private:
  void DrawQuad(const widgets::DrawQuad& quad, ImDrawList& out, float height, float uiScale);
  void DrawText(const widgets::DrawText& text, ImDrawList& out, float height);

  SpriteStore& sprites_;
  const Fonts& fonts_;
  UiStats stats_;
};

}  // namespace platform::render
