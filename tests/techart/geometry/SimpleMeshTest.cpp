/*
 * Checks a mesh builder that gathers triangles, vertices, normals, colours and UV channels and
 * then writes them into an engine mesh. The order of calls matters: relative triangle indices are
 * shifted by the number of vertices present when they are added, so the triangles of a patch go in
 * before its vertices. UV channels have to be opened in sequence from 0.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/engine/Mesh.h"
#include "techart/geometry/SimpleMesh.h"

namespace {

using game::techart::geometry::SimpleMesh;
using platform::engine::Color;

TEST(SimpleMesh, TrianglesAreOffsetByTheVerticesAlreadyThereUnlessAbsolute) {
  SimpleMesh mesh("m");
  // No vertices exist yet, so these stay 0, 1, 2. Once three are in, 0, 2, 1 becomes 3, 5, 4,
  // while the absolute call keeps its numbers.
  mesh.AddTris({0, 1, 2});
  mesh.AddVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  mesh.AddTris({0, 2, 1});
  mesh.AddTris({0, 1, 2}, true);
  EXPECT_EQ(mesh.Tris(), (std::vector<int>{0, 1, 2, 3, 5, 4, 0, 1, 2}));
  EXPECT_EQ(mesh.VCount(), 3);
}

TEST(SimpleMesh, ChannelsAreMadeOnlyAsTheNextOne) {
  SimpleMesh mesh;
  EXPECT_THROW(mesh.AddUV({glm::vec4(1)}, 1), std::out_of_range);
  EXPECT_TRUE(mesh.uvs.empty()) << "a refused channel leaves nothing behind";
  mesh.AddUV({glm::vec4(1)}, 0);
  mesh.AddUV({glm::vec4(2)}, 0);
  mesh.AddUV({glm::vec4(3)}, 1);
  EXPECT_THROW(mesh.AddUV({glm::vec4(4)}, 3), std::out_of_range);
  EXPECT_THROW(mesh.AddUV({glm::vec4(4)}, -1), std::out_of_range);
  ASSERT_EQ(mesh.uvs.size(), 2u);
  EXPECT_EQ(mesh.GetUV(0), (std::vector<glm::vec4>{glm::vec4(1), glm::vec4(2)}));
  EXPECT_EQ(mesh.GetUV(1), (std::vector<glm::vec4>{glm::vec4(3)}));
  EXPECT_THROW(mesh.GetUV(2), std::out_of_range);
}

TEST(SimpleMesh, ToMeshFillsOneSubmeshWithColoursOnlyWhenThereAreSome) {
  SimpleMesh mesh("Patch");
  mesh.AddTris({0, 1, 2});
  mesh.AddVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  mesh.AddNormals(std::vector<glm::vec3>(3, glm::vec3(0, 0, -1)));
  // Five channels go in, but ToMesh writes the first four and logs that the rest is left out.
  for (int c = 0; c < 5; ++c) mesh.AddUV(std::vector<glm::vec4>(3, glm::vec4(static_cast<float>(c))), c);
  platform::log::LogCapture log;
  auto target = std::make_shared<platform::engine::Mesh>("old");
  // The target starts with a colour so that the empty list afterwards proves it was cleared.
  target->SetColors({Color::Red()});
  auto out = mesh.ToMesh(target);
  EXPECT_EQ(out, target);
  EXPECT_EQ(out->name, "Patch");
  EXPECT_EQ(out->SubMeshCount(), 1);
  EXPECT_EQ(out->GetTriangles(0), (std::vector<std::uint32_t>{0, 1, 2}));
  EXPECT_TRUE(out->Colors().empty()) << "cleared, and none set";
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(out->UvDimension(c), 4);
    EXPECT_EQ(out->GetUVs4(c)[2], glm::vec4(static_cast<float>(c)));
  }
  EXPECT_TRUE(log.Contains("left out"));

  mesh.AddColors(std::vector<Color>(3, Color::Green()));
  EXPECT_EQ(mesh.ToMesh()->Colors().size(), 3u);
}

}  // namespace
