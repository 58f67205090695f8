// The sample components of the geometry routines: their commands and gizmos.
#include <gtest/gtest.h>

#include "../TechArtFixture.h"
#include "platform/core/Random.h"
#include "platform/engine/Editor.h"
#include "platform/engine/Template.h"
#include "techart/TechArtCommands.h"
#include "techart/geometry/ConvexerTest.h"
#include "techart/geometry/DepthIntersectionTest.h"
#include "techart/geometry/DistributionTest.h"
#include "techart/geometry/TriangulationTest.h"

namespace techarttest {
namespace {

namespace geometry = game::techart::geometry;
using Kind = GizmoRecorder::Shape::Kind;

// Every test gets the commands registered by name in its own world. The second argument is the
// folder that the props menu entry writes under; no test here runs that entry.
class GeometrySamplesTest : public TechArtTest {
 protected:
  GeometrySamplesTest() { game::techart::RegisterTechArtCommands(world.GetCommands(), "unused"); }
};

// The three counts run in order on one component, since the last step compares its mesh with the
// one made by the step before.
TEST_F(GeometrySamplesTest, GenerateMakesTheHullOfScatteredCopiesAndRemovesThem) {
  auto cube = StripMesh(3);
  // The farthest corner lies sqrt(0.75), about 0.87, from the origin. Scaled by 2 it reaches about
  // 1.73, which the 1.8 in the bound below covers.
  cube->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0, 0.5f, -0.5f}, {0, 0, 0.5f}});
  world.GetTemplates().Register("Cube",
                                [cube](GameObject& root) { root.AddComponent<MeshFilter>().SetSharedMesh(cube); });
  GameObject& hull = GameObject::Create("Hull");
  auto& sample = hull.AddComponent<geometry::ConvexerTest>();
  sample.filter = &hull.AddComponent<MeshFilter>();
  sample.cube = world.GetTemplates().Find("Cube");
  // A fixed seed makes the draws from the shared generator the same on every run.
  platform::core::SetRandom(std::make_unique<platform::core::Random>(7));
  // Counted once the hull object exists, so a later difference can come only from copies left
  // behind.
  const std::size_t before = world.ObjectCount();

  sample.count = 0;
  EXPECT_TRUE(world.GetCommands().Run("Generate", sample));
  ASSERT_TRUE(sample.filter->SharedMesh());
  EXPECT_EQ(sample.filter->SharedMesh()->VertexCount(), 0) << "no copies: an empty hull";

  sample.count = 5;
  EXPECT_TRUE(world.GetCommands().Run("Generate", sample));
  const Mesh& made = *sample.filter->SharedMesh();
  EXPECT_GT(made.VertexCount(), 0);
  // Copies stand within -1..1, turned and scaled up to 2: the hull stays within reach of that.
  for (const glm::vec3& v : made.Vertices()) EXPECT_LE(glm::length(v), 1.8f + 1.0f);
  // No frame runs between the command and this count, so the copies have to go within the command
  // itself.
  EXPECT_EQ(world.ObjectCount(), before) << "the copies are gone";

  // One above the limit. Run returns true even so, which means the refusal shows only in the log
  // and in the mesh that stays.
  sample.count = geometry::ConvexerTest::kMaxCopies + 1;
  EXPECT_TRUE(world.GetCommands().Run("Generate", sample));
  EXPECT_TRUE(log.Contains("refused", platform::log::Level::Error));
  EXPECT_EQ(sample.filter->SharedMesh().get(), &made) << "a refused count keeps the hull";
}

TEST_F(GeometrySamplesTest, ExecuteTriangulatesTheCornersAndTheGizmosJoinThem) {
  GameObject& polygon = GameObject::Create("Polygon");
  auto& sample = polygon.AddComponent<geometry::TriangulationTest>();
  sample.filter = &polygon.AddComponent<MeshFilter>();
  GizmoRecorder empty;
  sample.DrawGizmos(empty);
  EXPECT_TRUE(empty.shapes.empty());
  // The corners go clockwise with x to the right and y up; the triangulator gives no triangles for
  // the reverse order. The z of 2 has to come through to the mesh unchanged.
  for (glm::vec2 c : {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)}) {
    GameObject& corner = GameObject::Create("Corner", &polygon.GetTransform());
    corner.GetTransform().SetPosition({c, 2.0f});
    sample.transforms.emplace_back(&corner.GetTransform());
  }
  EXPECT_TRUE(world.GetCommands().Run("Execute", sample));
  const Mesh& mesh = *sample.filter->SharedMesh();
  EXPECT_EQ(mesh.VertexCount(), 4);
  EXPECT_EQ(mesh.Vertices()[2], glm::vec3(1, 1, 2));
  EXPECT_EQ(mesh.GetTriangles(0), (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));

  GizmoRecorder gizmos;
  sample.DrawGizmos(gizmos);
  // Four corners give the segments 0-1, 1-2 and 2-3, with none from 3 back to 0. The last one
  // therefore ends at corner 3, (1, 0, 2).
  ASSERT_EQ(gizmos.shapes.size(), 3u) << "an open chain";
  EXPECT_EQ(gizmos.shapes[2].a, glm::vec3(1, 1, 2));
  EXPECT_EQ(gizmos.shapes[2].b, glm::vec3(1, 0, 2));
}

TEST_F(GeometrySamplesTest, DistributionGizmosAreSpheresAtThePoints) {
  auto& sample = GameObject::Create("Sphere").AddComponent<geometry::DistributionTest>();
  sample.count = 12;
  sample.radius = 2.0f;
  GizmoRecorder gizmos;
  sample.DrawGizmos(gizmos);
  ASSERT_EQ(gizmos.shapes.size(), 12u);
  EXPECT_EQ(gizmos.shapes[0].kind, Kind::Sphere);
  EXPECT_EQ(gizmos.shapes[0].radius, 0.1f);
  // The last of 12 points sits at the lower pole: 2 * (1 - 2 * 11 / 11) = -2.
  EXPECT_NEAR(gizmos.shapes[11].a.z, -2.0f, 1e-5f);
  // The cap has to bound the loop itself, as a count this large would otherwise record about a
  // billion shapes.
  sample.count = 1 << 30;
  GizmoRecorder capped;
  sample.DrawGizmos(capped);
  EXPECT_EQ(capped.shapes.size(), static_cast<std::size_t>(geometry::DistributionTest::kMaxGizmos));
}

TEST_F(GeometrySamplesTest, DepthGizmoIsRedThroughGreenBesideAndAbsentWhenUnset) {
  GameObject& knife = GameObject::Create("Knife");
  auto bar = StripMesh(3);
  bar->SetVertices({{-1, 0, 0}, {1, 0, 0}, {0, 0.1f, 0}});
  GameObject& model = MeshObject("Model", bar, {0, 0, 0}, {MakeMaterial("M")});
  auto& sample = model.AddComponent<geometry::DepthIntersectionTest>();
  GizmoRecorder none;
  sample.DrawGizmos(none);
  EXPECT_TRUE(none.shapes.empty());
  sample.knife = &knife.GetTransform();
  sample.model = &model.GetTransform();
  sample.renderer = model.GetComponent<MeshRenderer>();
  sample.filter = model.GetComponent<MeshFilter>();
  sample.depth = 0.5f;
  sample.maxDepth = 5.0f;
  // The knife is never moved. At x = 0 the model spans -1..1 and straddles it; at x = 3 it spans
  // 2..4 and lies wholly to one side.
  for (const auto& [x, colour] : {std::pair{0.0f, Color::Red()}, std::pair{3.0f, Color::Green()}}) {
    model.GetTransform().SetPosition({x, 0, 0});
    GizmoRecorder gizmos;
    sample.DrawGizmos(gizmos);
    ASSERT_EQ(gizmos.shapes.size(), 1u);
    EXPECT_EQ(gizmos.shapes[0].kind, Kind::WireCube);
    EXPECT_EQ(gizmos.shapes[0].color, colour) << x;
    EXPECT_EQ(gizmos.shapes[0].a, sample.renderer->WorldBounds().center);
  }
}

}  // namespace
}  // namespace techarttest
