// The convex hull routine (the sample component ConvexerTest is tested in GeometrySamplesTest).
#include <gtest/gtest.h>

#include "../TechArtFixture.h"
#include "techart/geometry/Convexer.h"

namespace techarttest {
namespace {

using game::techart::geometry::Convexer;

// The corners come out in a fixed order with z changing fastest, from all negative to all
// positive.
std::vector<glm::vec3> CubeCorners(float half = 1.0f) {
  std::vector<glm::vec3> corners;
  for (float x : {-half, half})
    for (float y : {-half, half})
      for (float z : {-half, half}) corners.emplace_back(x, y, z);
  return corners;
}

// Every triangle faces away from the centre and its normal is what its winding gives.
void ExpectOutward(const Mesh& hull, glm::vec3 centre) {
  // The centre must lie strictly inside the hull, or a correct triangle could fail. The test
  // compares the winding with the direction from the centre to the triangle's middle, and being
  // strict it also rejects triangles of zero area.
  const auto& v = hull.Vertices();
  const auto& n = hull.Normals();
  const auto& t = hull.GetTriangles(0);
  for (std::size_t i = 0; i < t.size(); i += 3) {
    const glm::vec3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
    const glm::vec3 winding = glm::cross(b - a, c - a);
    EXPECT_GT(glm::dot(winding, (a + b + c) / 3.0f - centre), 0.0f) << "triangle " << i / 3;
    // The first vertex stands for the whole triangle, which is flat shaded.
    EXPECT_GT(glm::dot(winding, n[t[i]]), 0.0f) << "triangle " << i / 3;
  }
}

TEST(Convexer, TheCubeGivesEveryOutwardTripleOfEachFaceWithDuplicatesMerged) {
  // 24 points: each corner three times, as a cube mesh's faces share them.
  std::vector<glm::vec3> points;
  for (int copy = 0; copy < 3; ++copy)
    for (const glm::vec3& p : CubeCorners()) points.push_back(p);
  points.push_back(glm::vec3(0.2f, -0.1f, 0.3f));  // inside: not on the shell
  auto hull = Convexer::Execute(points);
  // 25 points go in and 9 remain, the 8 corners and the inner point: merging drops duplicates, not
  // points that miss the hull.
  EXPECT_EQ(points.size(), 9u) << "exact duplicates are merged in place";
  // Each of the 6 faces has 4 corners, and 4 triples can be chosen from them, which makes 24
  // triangles. Those on one face overlap; the routine does not reduce them to two.
  EXPECT_EQ(hull->GetTriangles(0).size(), 24u * 3u);
  EXPECT_EQ(hull->VertexCount(), 72) << "flat shading: three vertices of its own per triangle";
  ExpectOutward(*hull, glm::vec3(0.0f));
}

TEST(Convexer, NearlyEqualPointsAreKeptAndBadPointsDropped) {
  std::vector<glm::vec3> points = CubeCorners();
  points.push_back(glm::vec3(1.0f, 1.0f, 1.0f + 1e-3f));  // pokes out of the corner by a hair
  points.push_back(glm::vec3(NAN, 0.0f, 0.0f));
  points.push_back(glm::vec3(0.0f, INFINITY, 0.0f));
  // The capture has to exist before Execute runs, or the message about dropped points is not
  // recorded.
  platform::log::LogCapture log;
  auto hull = Convexer::Execute(points);
  // Of 11 points the NaN and the infinite one are dropped. The point 0.001 away from a corner is
  // not an exact duplicate and stays.
  EXPECT_EQ(points.size(), 9u);
  EXPECT_TRUE(log.Contains("not finite"));
  EXPECT_GT(hull->GetTriangles(0).size(), 0u);
  bool corner = false, poke = false;
  for (const glm::vec3& v : hull->Vertices()) {
    EXPECT_TRUE(std::isfinite(v.x + v.y + v.z));
    corner = corner || v == glm::vec3(1.0f, 1.0f, 1.0f);
    poke = poke || v == glm::vec3(1.0f, 1.0f, 1.0f + 1e-3f);
  }
  EXPECT_TRUE(corner && poke) << "both of the nearly equal points are on the hull";
}

TEST(Convexer, TooFewOrTooManyPointsGiveAnEmptyMesh) {
  const std::vector<glm::vec3> corners = CubeCorners();
  for (std::size_t count : {0u, 1u, 2u}) {
    std::vector<glm::vec3> points(corners.begin(), corners.begin() + static_cast<long>(count));
    EXPECT_EQ(Convexer::Execute(points)->VertexCount(), 0) << count;
  }
  // Four points pass the count check, so here it is the missing area that leaves the mesh empty.
  std::vector<glm::vec3> line = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  EXPECT_EQ(Convexer::Execute(line)->VertexCount(), 0) << "collinear points span no triangle";

  std::vector<glm::vec3> many;
  // The loop includes kMaxPoints itself, which makes one point too many. These points are
  // collinear and would give an empty mesh anyway, so the logged refusal is what proves the limit.
  for (std::size_t i = 0; i <= Convexer::kMaxPoints; ++i) many.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
  platform::log::LogCapture log;
  EXPECT_EQ(Convexer::Execute(many)->VertexCount(), 0);
  EXPECT_TRUE(log.Contains("refused", platform::log::Level::Error));
}

class ConvexerFilters : public TechArtTest {};

TEST_F(ConvexerFilters, TheHullOfMeshObjectsIsInWorldSpace) {
  auto square = std::make_shared<Mesh>("Tetra");
  square->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  GameObject& a = MeshObject("A", square, {10, 0, 0}, {});
  GameObject& b = MeshObject("B", square, {10, 0, 0}, {});
  // Scaling by -1 mirrors the second tetrahedron through its origin. Together the two reach 1 to
  // either side of (10, 0, 0) on each axis, which puts that point inside the hull as ExpectOutward
  // needs.
  b.GetTransform().SetLocalScale(glm::vec3(-1.0f));
  // The null entry must be passed over without spoiling the hull of the other two.
  auto hull = Convexer::Execute({a.GetComponent<MeshFilter>(), b.GetComponent<MeshFilter>(), nullptr});
  ASSERT_GT(hull->VertexCount(), 0);
  // Vertices left in model space would lie near x = 0 and fail here; in world space they run from
  // 9 to 11.
  for (const glm::vec3& v : hull->Vertices()) EXPECT_NEAR(v.x, 10.0f, 1.0001f);
  ExpectOutward(*hull, glm::vec3(10, 0, 0));
}

}  // namespace
}  // namespace techarttest
