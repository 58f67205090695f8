/*
 * Checks the mapping of mesh vertices onto a rectangle in the world's x and z plane, with the
 * result written into UV channel 0. Vertices pass through the transform first, so position and
 * scale count, and an axis without a usable size gives 0 rather than a division result.
 */
#include <gtest/gtest.h>

#include "../TechArtFixture.h"
#include "platform/engine/Geometry.h"
#include "techart/geometry/UVRectMapper.h"

namespace techarttest {
namespace {

using game::techart::geometry::UVRectMapper;

class UVRectMapperTest : public TechArtTest {};

TEST_F(UVRectMapperTest, WorldXAndZLandOnTheRectangle) {
  GameObject& go = GameObject::Create("Ground");
  go.GetTransform().SetPosition({1, 5, 2});
  go.GetTransform().SetLocalScale({2, 1, 2});
  Mesh mesh;
  mesh.SetVertices({{-1, 0, -1}, {1, 0, 1}, {0, 3, 0}});
  mesh.SetUVs(0, std::vector<glm::vec2>{{9, 9}});  // shorter than the vertices: extended
  // Vertex 1 is scaled to (2, 0, 2) and moved to (3, 5, 4), so u = (3 + 1) / 4 = 1 and v = (4 - 0)
  // / 4 = 1.
  UVRectMapper::Map(go.GetTransform(), mesh, Rect{-1, 0, 4, 4});
  ASSERT_EQ(mesh.UvDimension(0), 4);
  const auto& uv = mesh.GetUVs4(0);
  ASSERT_EQ(uv.size(), 3u);
  EXPECT_EQ(uv[0], glm::vec4(0.0f, 0.0f, 0, 0));  // world (-1, 5, 0)
  EXPECT_EQ(uv[1], glm::vec4(1.0f, 1.0f, 0, 0));  // world (3, 5, 4)
  EXPECT_EQ(uv[2], glm::vec4(0.5f, 0.5f, 0, 0));  // height does not count
}

TEST_F(UVRectMapperTest, AMeshWithoutChannelGetsOneAndAFlatRectangleWritesZero) {
  GameObject& go = GameObject::Create("Ground");
  Mesh mesh;
  mesh.SetVertices({{2, 0, 3}, {4, 0, 5}});
  UVRectMapper::Map(go.GetTransform(), mesh, Rect{0, 0, 0, 10});
  const auto& uv = mesh.GetUVs4(0);
  ASSERT_EQ(uv.size(), 2u);
  EXPECT_EQ(uv[0], glm::vec4(0.0f, 0.3f, 0, 0));
  EXPECT_EQ(uv[1], glm::vec4(0.0f, 0.5f, 0, 0));
  // A width that is not a number counts as flat too, so no NaN reaches the mesh.
  UVRectMapper::Map(go.GetTransform(), mesh, Rect{0, 0, NAN, 10});
  EXPECT_EQ(mesh.GetUVs4(0)[1].x, 0.0f);
}

}  // namespace
}  // namespace techarttest
