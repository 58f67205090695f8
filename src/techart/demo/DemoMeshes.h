#pragma once
// Meshes of the tech-art demo scenes (designer content): a cube, a UV sphere and a flat quad, with
// normals, UV0 and white vertex colours; the cube can carry a UV3 channel for the vertex animation.
#include <memory>

namespace platform::engine {
class Mesh;
}

namespace game::techart::demo {

// A unit cube centred on its origin (24 vertices, front faces clockwise from outside); with `uv3`, UV
// channel 3 holds (0, 0, 0, 1) for every vertex.
std::shared_ptr<platform::engine::Mesh> CubeMesh(bool uv3 = false);
// A sphere of radius 0.5 from `rings` x `segments` quads.
std::shared_ptr<platform::engine::Mesh> SphereMesh(int rings = 16, int segments = 24);
// A square of side `size` in the x-z plane facing up, UV0 (0, 0) at its -x, -z corner.
std::shared_ptr<platform::engine::Mesh> GroundMesh(float size);

}  // namespace game::techart::demo
