/*
 * The tests generate flat grids from a size and a segment size and read the mesh back through the
 * filter of the plane made last. The grid is centred on the origin and its rows run from +z down
 * to -z. Optional jitter, from the global random generator or from Perlin noise, moves vertices
 * within the plane. Input that gives no usable grid must keep the old mesh object.
 */
#include <gtest/gtest.h>

#include <set>

#include "../TechArtFixture.h"
#include "platform/core/Random.h"
#include "techart/generators/PlaneGenerator.h"

namespace techarttest {
namespace {

using game::techart::generators::PlaneGenerator;

class PlaneGeneratorTest : public TechArtTest {
 protected:
  PlaneGenerator& Plane(glm::vec2 size, glm::vec2 segment) {
    GameObject& go = GameObject::Create("Plane");
    filter = &go.AddComponent<MeshFilter>();
    auto& plane = go.AddComponent<PlaneGenerator>();
    plane.size = size;
    plane.segmentSize = segment;
    return plane;
  }
  const Mesh& Made() const { return *filter->SharedMesh(); }
  MeshFilter* filter = nullptr;
};

TEST_F(PlaneGeneratorTest, AGridOfCellsWithANarrowerLastColumnAndRow) {
  // A width of 10 in steps of 3 gives columns at 0, 3, 6, 9 and 10, and a depth of 5 gives rows at
  // 0, 3 and 5. That makes 5 * 3 = 15 vertices and 4 * 2 = 8 cells of two triangles.
  PlaneGenerator& plane = Plane({10, 5}, {3, 3});
  plane.Validate();
  const Mesh& mesh = Made();
  EXPECT_EQ(mesh.name, "Plane 10.0x5.0");
  ASSERT_EQ(mesh.VertexCount(), 15);
  EXPECT_EQ(mesh.GetTriangles(0).size(), 16u * 3u);
  std::set<float> xs, zs;
  for (const glm::vec3& v : mesh.Vertices()) {
    // These shifts undo the centring, x from -5 upwards and z from 2.5 downwards, so the sets hold
    // distances from the first corner.
    xs.insert(v.x + 5.0f);
    zs.insert(2.5f - v.z);
    EXPECT_EQ(v.y, 0.0f);
  }
  EXPECT_EQ(xs, (std::set<float>{0, 3, 6, 9, 10}));
  EXPECT_EQ(zs, (std::set<float>{0, 3, 5}));
  EXPECT_EQ(mesh.Normals()[7], glm::vec3(0, 1, 0));
  EXPECT_EQ(mesh.GetUVs2(0)[14], glm::vec2(1, 1));
  // Vertex 6 is column 1 of row 1. Its UV follows the distance and not the cell count: 3 / 10 and
  // 3 / 5.
  EXPECT_EQ(mesh.GetUVs2(0)[6], glm::vec2(0.3f, 0.6f));
  // Front faces up: the winding of the first triangle points up, as the engine's front faces point at
  // their viewer.
  const auto& t = mesh.GetTriangles(0);
  const glm::vec3 a = mesh.Vertices()[t[0]], b = mesh.Vertices()[t[1]], c = mesh.Vertices()[t[2]];
  EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
}

TEST_F(PlaneGeneratorTest, AFlatEdgeKeepsTheOutlineWhileTheInsideMoves) {
  for (bool flat : {true, false}) {
    PlaneGenerator& plane = Plane({4, 4}, {1, 1});
    plane.randomizeVertices = true;
    plane.flatEdge = flat;
    plane.value = 0.5f;
    // A generator stuck near the middle of its range gives the same non-zero jitter each time, so
    // a vertex that is free to move does move.
    platform::core::SetRandom(std::make_unique<platform::core::Random>([] { return ~std::uint64_t{0} / 2; }));
    plane.Generate();
    const auto& v = Made().Vertices();
    const int columns = 5;
    bool outlineMoved = false, innerMoved = false;
    for (int j = 0; j < 5; ++j)
      for (int i = 0; i < columns; ++i) {
        const glm::vec3 p = v[static_cast<std::size_t>(j * columns + i)];
        // The whole-number positions are exact in a float, so plain inequality is enough to detect
        // a move.
        const bool xMoved = p.x != -2.0f + static_cast<float>(i);
        const bool zMoved = p.z != 2.0f - static_cast<float>(j);
        const bool borderColumn = i == 0 || i == columns - 1, borderRow = j == 0 || j == 4;
        // The outline: the x of the first and last columns, the z of the first and last rows.
        outlineMoved = outlineMoved || (borderColumn && xMoved) || (borderRow && zMoved);
        // A border vertex may still slide along its own edge: in the first column z is free except
        // at the corners. Such slides count as inner movement.
        innerMoved = innerMoved || (!borderColumn && xMoved) || (!borderRow && zMoved);
        // The jitter only moves towards +x and +z (in the plane's own x and z).
        EXPECT_GE(p.x, -2.0f + static_cast<float>(i));
        // The rows run towards -z, so a shift along the plane's own +z lowers the mesh's z.
        EXPECT_LE(p.z, 2.0f - static_cast<float>(j));
      }
    EXPECT_TRUE(innerMoved);
    EXPECT_EQ(outlineMoved, !flat);
  }
}

TEST_F(PlaneGeneratorTest, PerlinJitterRepeatsForTheSameSettings) {
  std::vector<glm::vec3> first;
  for (int run = 0; run < 2; ++run) {
    PlaneGenerator& plane = Plane({3, 3}, {0.5f, 0.5f});
    plane.randomizeVertices = true;
    plane.usePerlinNoise = true;
    plane.perlinNoiseScale = 0.7f;
    plane.perlinNoiseOffset = 1.3f;
    plane.value = 1.0f;
    plane.Generate();
    if (run == 0)
      first = Made().Vertices();
    else
      EXPECT_EQ(Made().Vertices(), first);
  }
}

TEST_F(PlaneGeneratorTest, OnlyAnExactZeroIsReplacedAndBadSizesKeepTheMesh) {
  PlaneGenerator& zero = Plane({0, 0}, {0, 0});
  zero.Validate();
  EXPECT_EQ(zero.size, glm::vec2(1, 1));
  EXPECT_EQ(zero.segmentSize, glm::vec2(1, 1));
  EXPECT_EQ(Made().VertexCount(), 4);

  PlaneGenerator& thin = Plane({0, 3}, {1, 1});
  // No width leaves a single column, and a depth of 3 in steps of 1 gives 4 rows. Without a second
  // column there are no cells and so no triangles.
  thin.Validate();
  EXPECT_EQ(thin.size, glm::vec2(0, 3)) << "not an exact (0, 0): kept";
  EXPECT_EQ(Made().VertexCount(), 4) << "one column of four";
  EXPECT_TRUE(Made().GetTriangles(0).empty());
  for (const glm::vec2 uv : Made().GetUVs2(0)) EXPECT_EQ(uv.x, 0.0f) << "a zero size writes 0, not NaN";

  const Mesh* kept = filter->SharedMesh().get();
  struct Case {
    glm::vec2 size;
    glm::vec2 segment;
  };
  thin.randomizeVertices = true;
  thin.value = 1e38f;  // with the largest random value, pushes a vertex past the float range
  // Size and segment are valid here, so the overflowing jitter is the one reason to refuse.
  thin.size = {30, 30};
  thin.segmentSize = {10, 10};
  platform::core::SetRandom(std::make_unique<platform::core::Random>([] { return ~std::uint64_t{0}; }));
  thin.Generate();
  EXPECT_EQ(filter->SharedMesh().get(), kept);
  // The jitter is switched off so that each case below is refused for its own size or segment. The
  // last one is finite and positive but would need 10^12 cells.
  thin.randomizeVertices = false;
  for (const Case& c : {Case{{3, 3}, {0, 1}}, Case{{3, 3}, {1, -1}}, Case{{-3, 3}, {1, 1}}, Case{{NAN, 3}, {1, 1}},
                        Case{{1e6f, 1e6f}, {1, 1}}}) {
    thin.size = c.size;
    thin.segmentSize = c.segment;
    thin.Generate();
    EXPECT_EQ(filter->SharedMesh().get(), kept) << c.size.x << "x" << c.size.y << " by " << c.segment.x;
  }
}

}  // namespace
}  // namespace techarttest
