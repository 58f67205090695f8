#pragma once
// PlaneGenerator: a flat grid plane of `size` (x along x, y along z) in cells of `segmentSize`, whose
// vertices can be jittered towards +x and +z by random values or Perlin noise.
//
// Layout: columns = ceil(size.x / segmentSize.x) + 1 and rows = ceil(size.y / segmentSize.y) + 1
// vertices (the last column or row is narrower when the size is not a whole number of cells); vertex
// (i, j) sits at (x - size.x/2, 0, size.y/2 - z) with x = min(size.x, segmentSize.x * i) and
// z = min(size.y, segmentSize.y * j), normal up, UV0 (x / size.x, z / size.y) from the jittered
// coordinates. With flatEdge, border columns keep their x and border rows their z. The mesh is named
// "Plane <x>x<y>" with one decimal each and becomes the shared mesh of the object's MeshFilter.
//
// What a caller may rely on: Validate turns an exact (0, 0) size or segment size into (1, 1), then
// generates. A segmentSize component of 0 or less, a negative size, a value that is not finite, a grid
// of more than kMaxVertices vertices, or a jitter that throws a vertex out of the float range is refused
// (logged, the old mesh kept). A size axis of 0
// writes UV 0 on that axis (a single column or row, no triangles).
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace game::techart::generators {

class PlaneGenerator : public platform::engine::Component {
 public:
  static constexpr long long kMaxVertices = 1000000;

  glm::vec2 size{0.0f};
  glm::vec2 segmentSize{0.0f};
  bool randomizeVertices = false;
  bool flatEdge = false;
  float value = 0.0f;
  bool usePerlinNoise = false;
  float perlinNoiseScale = 0.0f;
  float perlinNoiseOffset = 0.0f;

  void Validate() override;
  void Generate();

 private:
  float GetRandomValue(float x, float z) const;
};

}  // namespace game::techart::generators
