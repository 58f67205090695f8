/*
 * The tests build a ring of flame quads and read the generated mesh back from the object's mesh
 * filter. All quads have the same corner positions around the origin, and the second UV set
 * carries the centre on the ring where each one belongs. Settings that cannot give a mesh must
 * leave the previous mesh object in place.
 */
#include <gtest/gtest.h>

#include "../TechArtFixture.h"
#include "platform/engine/Application.h"
#include "techart/generators/GasFireGenerator.h"

namespace techarttest {
namespace {

using game::techart::generators::GasFireGenerator;

class GasFireGeneratorTest : public TechArtTest {
 protected:
  GasFireGenerator& Fire() {
    // The order counts: playing is off and the filter and renderer are already present when the
    // generator is added, since that is when Reset looks for them. Playing is switched on again
    // before the tests use the generator.
    world.GetApplication().SetPlaying(false);  // added in the tools: Reset finds the components
    GameObject& go = GameObject::Create("Fire");
    go.AddComponent<MeshFilter>();
    go.AddComponent<MeshRenderer>();
    auto& fire = go.AddComponent<GasFireGenerator>();
    world.GetApplication().SetPlaying(true);
    return fire;
  }
};

TEST_F(GasFireGeneratorTest, QuadsShareTheirPositionsAndCarryTheirPlaceOnTheRingInUv1) {
  GasFireGenerator& fire = Fire();
  ASSERT_TRUE(fire.meshFilter && fire.meshRenderer);
  fire.segments = 4;
  fire.radius = 2.0f;
  fire.size = {0.5f, 3.0f};
  fire.Validate();
  const Mesh& mesh = *fire.meshFilter->SharedMesh();
  ASSERT_EQ(mesh.VertexCount(), 16);
  EXPECT_EQ(mesh.GetTriangles(0).size(), 24u);
  // Six indices make one quad, so entry 6 opens the second quad, whose vertices start at 4.
  EXPECT_EQ(mesh.GetTriangles(0)[6], 4u) << "each quad's triangles point at its own vertices";
  // The ring starts at +z and goes round by way of +x in steps of 90 degrees, at radius 2.
  const glm::vec3 centres[4] = {{0, 0, 2}, {2, 0, 0}, {0, 0, -2}, {-2, 0, 0}};
  // The width of 0.5 is centred on x = 0 and the height of 3 rises from y = 0.
  const glm::vec3 corners[4] = {{-0.25f, 3, 0}, {-0.25f, 0, 0}, {0.25f, 0, 0}, {0.25f, 3, 0}};
  for (int q = 0; q < 4; ++q)
    for (int v = 0; v < 4; ++v) {
      const int i = q * 4 + v;
      EXPECT_EQ(mesh.Vertices()[i], corners[v]) << "quad " << q;
      EXPECT_EQ(mesh.Normals()[i], glm::vec3(0.0f)) << "a z scale of 0 flattens the normal";
      const glm::vec4 place = mesh.GetUVs4(1)[i];
      EXPECT_NEAR(glm::distance(glm::vec3(place), centres[q]), 0.0f, 1e-5f) << "quad " << q;
      EXPECT_EQ(place.w, 1.0f);
    }
  EXPECT_EQ(mesh.GetUVs4(0)[0], glm::vec4(0, 1, 0, 0));
  // Vertex 14 is corner 2 of quad 3, the lower right one, while vertex 0 is an upper left corner.
  EXPECT_EQ(mesh.GetUVs4(0)[14], glm::vec4(1, 0, 0, 0));
}

TEST_F(GasFireGeneratorTest, NoSegmentsGiveAnEmptyMeshAndBadValuesKeepTheOldOne) {
  GasFireGenerator& fire = Fire();
  fire.segments = 0;
  fire.UpdateMesh();
  EXPECT_EQ(fire.meshFilter->SharedMesh()->VertexCount(), 0);
  fire.segments = 3;
  fire.UpdateMesh();
  const Mesh* kept = fire.meshFilter->SharedMesh().get();
  struct Case {
    int segments;
    float radius;
    glm::vec2 size;
  };
  // Each case has one bad value among good ones, so each limit is tested by itself. The mesh
  // pointer is compared, because a refusal must not even put an equal mesh in its place.
  for (const Case& c :
       {Case{GasFireGenerator::kMaxSegments + 1, 1, {1, 1}}, Case{3, NAN, {1, 1}}, Case{3, 1, {INFINITY, 1}}}) {
    fire.segments = c.segments;
    fire.radius = c.radius;
    fire.size = c.size;
    fire.UpdateMesh();
    EXPECT_EQ(fire.meshFilter->SharedMesh().get(), kept);
  }
  EXPECT_TRUE(log.Contains("refused", platform::log::Level::Error));
}

}  // namespace
}  // namespace techarttest
