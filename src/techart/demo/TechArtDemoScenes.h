#pragma once
// The tech-art demo scenes, one for each area of the library; the game itself never attaches these
// components, so `--scene NAME` starts them to exercise each piece on the real engine and renderer:
//   "techart-batching"    the Castle model, every detail placed, batched at load by an AreaBatcher of
//                         2 x 1 x 2 cells (its cells drawn as gizmo lines);
//   "techart-geometry"    a convex hull of scattered cubes, a triangulated polygon with its outline, an
//                         even sphere distribution, two depth-intersection tests (red: through, green:
//                         not);
//   "techart-generators"  a gas-fire ring drawn by the gas-fire shader, and a jittered grid plane with
//                         its edges;
//   "techart-bezier"      a Bezier path (a rotated path object) with a cube moving along it;
//   "techart-texture"     stamps rendered into a render texture shown on the ground, and a UI gradient;
//   "techart-shaders"     light settings (fog, colour grading, custom highlight), a vignette,
//                         vertex-animated cubes out of phase, a two-sided tint;
//   "techart-eyes"        a head whose eyes turn to a target (buttons start and stop it) and a head
//                         whose eyes wander.
// Each scene puts a caption at the top saying what it shows. The scenes read their content (the
// model, textures, settings assets) from the content folder.
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"

namespace game::techart::demo {

struct DemoScene {
  std::string name;
  platform::engine::SceneBuilder builder;
};

std::vector<DemoScene> DemoScenes();

// Resource and texture names the scenes use (tools/techart makes the textures).
inline constexpr const char* kLutTexture = "techart_lut_warm";
inline constexpr const char* kFrameTexture = "techart_frame";
inline constexpr const char* kStampTextures[] = {"techart_stamp_star", "techart_stamp_ring", "techart_stamp_drop"};
inline constexpr const char* kHullCubeTemplate = "TechArt/HullCube";

}  // namespace game::techart::demo
