#pragma once
// UVRectMapper: projects a mesh from above onto a rectangle: UV channel 0 of every vertex becomes its
// world (x, z) placed in `rect` ((0, 0) at the rectangle's minimum corner, (1, 1) at its maximum).
//
// What a caller may rely on: channel 0 is written as four components (u, v, 0, 0); a channel that is
// missing or shorter than the vertex list is made or extended first. An axis of `rect` of size 0 (or a
// value that is not finite) writes 0 on that axis.
namespace platform::engine {
class Mesh;
class Transform;
struct Rect;
}  // namespace platform::engine

namespace game::techart::geometry {

class UVRectMapper {
 public:
  static void Map(const platform::engine::Transform& transform, platform::engine::Mesh& mesh,
                  const platform::engine::Rect& rect);
};

}  // namespace game::techart::geometry
