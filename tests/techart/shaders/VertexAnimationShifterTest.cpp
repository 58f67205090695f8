/*
 * Checks a component that, on waking, writes one number into z of UV channel 3 across the object's
 * own copy of the mesh. A set offset is used as it is, while 0 means a random whole number is
 * drawn.
 */
#include <gtest/gtest.h>

#include <set>

#include "../TechArtFixture.h"
#include "platform/core/Random.h"
#include "techart/shaders/VertexAnimationShifter.h"

namespace techarttest {
namespace {

using game::techart::shaders::VertexAnimationShifter;

class VertexAnimationShifterTest : public TechArtTest {
 protected:
  // The object sleeps while the filter and offset are set, because waking is what applies them.
  VertexAnimationShifter& Shifted(const std::shared_ptr<Mesh>& mesh, int offset) {
    GameObject& go = MeshObject("Cube", mesh, {}, {MakeMaterial("Sway")});
    go.SetActive(false);
    auto& shifter = go.AddComponent<VertexAnimationShifter>();
    shifter.filter = go.GetComponent<MeshFilter>();
    shifter.offset = offset;
    go.SetActive(true);
    return shifter;
  }
  std::shared_ptr<Mesh> WithUv3() {
    auto mesh = StripMesh(3);
    // The z values start at 0 and the rest are distinct, so a write to the wrong component would
    // show.
    mesh->SetUVs(3, std::vector<glm::vec4>{{1, 2, 0, 4}, {5, 6, 0, 8}, {9, 10, 0, 12}});
    return mesh;
  }
};

TEST_F(VertexAnimationShifterTest, AnOffsetGoesIntoZOfUv3OfTheObjectsOwnMesh) {
  auto shared = WithUv3();
  VertexAnimationShifter& shifter = Shifted(shared, 7);
  const auto& uv = shifter.filter->DrawnMesh()->GetUVs4(3);
  EXPECT_EQ(uv[0], glm::vec4(1, 2, 7, 4));
  EXPECT_EQ(uv[2], glm::vec4(9, 10, 7, 12));
  EXPECT_EQ(shared->GetUVs4(3)[0].z, 0.0f) << "the shared mesh is untouched";
  EXPECT_EQ(shifter.offset, 7);
}

TEST_F(VertexAnimationShifterTest, WithoutAnOffsetEachObjectDrawsItsOwnWholeNumber) {
  platform::core::SetRandom(std::make_unique<platform::core::Random>(11));
  auto shared = WithUv3();
  std::set<float> phases;
  for (int i = 0; i < 6; ++i) {
    VertexAnimationShifter& shifter = Shifted(shared, 0);
    const float phase = shifter.filter->DrawnMesh()->GetUVs4(3)[1].z;
    EXPECT_EQ(phase, std::floor(phase));
    EXPECT_GE(phase, 0.0f);
    EXPECT_LE(phase, 1000.0f);
    EXPECT_EQ(shifter.offset, 0) << "the field keeps its value";
    phases.insert(phase);
  }
  // Six draws may repeat by chance, so more than three distinct values are enough.
  EXPECT_GT(phases.size(), 3u);
}

TEST_F(VertexAnimationShifterTest, AMeshWithoutUv3GetsNothing) {
  VertexAnimationShifter& shifter = Shifted(StripMesh(3), 3);
  // A missing channel is logged and not created.
  EXPECT_EQ(shifter.filter->DrawnMesh()->UvDimension(3), 0);
  EXPECT_TRUE(log.Contains("no UV channel 3"));
}

}  // namespace
}  // namespace techarttest
