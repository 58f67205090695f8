// The depth-intersection routine (the sample component is tested in GeometrySamplesTest).
#include <gtest/gtest.h>

#include "../TechArtFixture.h"
#include "techart/geometry/DepthIntersection.h"

namespace techarttest {
namespace {

using game::techart::geometry::DepthIntersection;

class DepthIntersectionRoutine : public TechArtTest {};

// Depth is measured along the knife's x axis. The turn by 90 degrees makes a model vertex at z = 1
// lie at -1 on that axis, and model x runs along the plane.
TEST_F(DepthIntersectionRoutine, TheMeshMustReachThroughOnBothSidesWithinTheDistance) {
  GameObject& knife = GameObject::Create("Knife");
  knife.GetTransform().SetPosition({5, 0, 0});
  knife.GetTransform().SetEulerAngles({0, 90, 0});  // the plane's x axis is world -z
  GameObject& model = GameObject::Create("Model");
  model.GetTransform().SetPosition({5, 0, 0});
  struct Case {
    const char* name;
    std::vector<glm::vec3> vertices;  // model space
    // The reach needed on both sides; a reach equal to it is not enough, as the second case shows
    // with 1.0 against 1.0.
    float depth;
    float maxDistance;
    bool through;
  };
  const Case cases[] = {
      {"through", {{0, 0, -1}, {0, 0, 1}}, 0.5f, 10.0f, true},
      {"not deep enough", {{0, 0, -1}, {0, 0, 1}}, 1.0f, 10.0f, false},
      {"one side however deep", {{0, 0, 1}, {0, 0, 50}}, 0.5f, 100.0f, false},
      {"far vertices do not count", {{0, 0, -1}, {0, 0, 0.2f}, {0, 8, 5}}, 0.5f, 3.0f, false},
      {"along the plane does not count", {{-5, 0, 0}, {5, 0, 0}}, 0.5f, 10.0f, false},
      {"empty mesh", {}, 0.0f, 10.0f, false},
  };
  // In the fourth case the vertex at z = 5 would reach deep enough, but it lies 8 away in y
  // against a limit of 3. What remains on that side reaches 0.2, short of 0.5. The empty mesh
  // fails even at depth 0, as it has no vertex on either side.
  for (const Case& c : cases) {
    Mesh mesh;
    mesh.SetVertices(c.vertices);
    EXPECT_EQ(DepthIntersection::Intersect(knife.GetTransform(), model.GetTransform(), mesh, c.depth, c.maxDistance),
              c.through)
        << c.name;
  }
}

}  // namespace
}  // namespace techarttest
