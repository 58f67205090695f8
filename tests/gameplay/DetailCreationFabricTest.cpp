/*
 * Runs DetailCreationFabric against a small two-block model file: creating an instance, merging
 * ranges in it, failing on an absent template, deleting and unloading. The fixture's Create drives
 * the asynchronous CreateLevel to its end and hands back the view. Deletion is deferred, so a test
 * has to run a Frame after DeleteLevel before it can expect children or meshes to be gone.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "gameplay/DetailCreationFabric.h"
#include "gameplay/DetailView.h"
#include "gameplay/LevelData.h"
#include "gameplay/ModelView.h"
#include "gameplay/OneTypeBlockView.h"
#include "platform/engine/Transform.h"

namespace {

using game::gameplay::DetailCreationFabric;
using game::gameplay::LevelData;
using game::gameplay::ModelView;
using platform::engine::GameObject;

class DetailCreationFabricTest : public modeltest::ModelWorldTest {
 protected:
  void SetUp() override {
    ModelWorldTest::SetUp();
    // Block A's ranges include both ends, so {0, 4}, {5, 9} and {10, 11} together cover its 12
    // details; B has no ranges.
    WriteModel("models/Cube.json", modeltest::ModelJson("Cube", {{"A", 12, "#FF0000", {{0, 4}, {5, 9}, {10, 11}}, {}},
                                                                 {"B", 3, "#00FF00", {}, {}}}));
    level.levelId = "Cube";
    level.reference = "models/Cube.json";
    fabric = &GameObject::Create("Fabric").AddComponent<DetailCreationFabric>();
  }

  ModelView* Create() {
    auto task = fabric->CreateLevel(level);
    RunUntilDone(task);
    return task.Result();
  }

  LevelData level;
  DetailCreationFabric* fabric = nullptr;
};

TEST_F(DetailCreationFabricTest, CreatesAFreshInstanceUnderItself) {
  ModelView* view = Create();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetTransform().Parent(), &fabric->GetTransform());
  EXPECT_TRUE(view->GetGameObject().ActiveInHierarchy());
  EXPECT_NE(view, level.Handler().Result()->GetComponent<ModelView>()) << "a copy, not the template";
  ASSERT_EQ(view->BlockDatas().size(), 2u);
  // A new instance starts with its details hidden; ShowDetail turns them on one by one.
  for (auto* block : view->BlockDatas())
    for (auto* detail : block->Details()) EXPECT_FALSE(detail->GetGameObject().ActiveSelf());
}

TEST_F(DetailCreationFabricTest, DetailsShowAndFinishedRangesMergeInTheInstance) {
  ModelView* view = Create();
  ASSERT_NE(view, nullptr);
  auto& a = *view->BlockDatas()[0];
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(a.ShowDetail(i));
  // Ten placed details fill positions 0 to 9, which completes {0, 4} and {5, 9} and gives 2; {10,
  // 11} would need 12.
  EXPECT_EQ(a.MergeCompleteRanges(10), 2);
  const auto& ranges = *a.OptimizationDataList();
  EXPECT_TRUE(ranges[0].IsOptimized());
  EXPECT_TRUE(ranges[1].IsOptimized());
  EXPECT_FALSE(ranges[2].IsOptimized());
  EXPECT_TRUE(ranges[1].OptimizedObject()->ActiveInHierarchy());
  // The merged objects stand in for the single details, which are therefore inactive although
  // ShowDetail accepted them.
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(a.Details()[i]->GetGameObject().ActiveSelf());

  // A second instance merges anew: ranges are run-time state of each copy.
  fabric->DeleteLevel();
  Frame();
  ModelView* again = Create();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE((*again->BlockDatas()[0]->OptimizationDataList())[0].IsOptimized());
}

TEST_F(DetailCreationFabricTest, AModelWithoutTemplateFails) {
  level.reference = "models/Missing.json";
  auto task = fabric->CreateLevel(level);
  // Create is bypassed because the faulted task itself is checked here, not its result.
  RunUntilDone(task);
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_EQ(fabric->GetTransform().ChildCount(), 0);
}

TEST_F(DetailCreationFabricTest, DeleteLevelRemovesEveryChildAtTheEndOfTheFrame) {
  fabric->DeleteLevel();  // nothing to delete
  ASSERT_NE(Create(), nullptr);
  // A child the fabric did not create goes too: DeleteLevel clears by parent.
  GameObject::Create("Other", &fabric->GetTransform());
  EXPECT_EQ(fabric->GetTransform().ChildCount(), 2);
  fabric->DeleteLevel();
  EXPECT_EQ(fabric->GetTransform().ChildCount(), 2) << "destruction is deferred";
  Frame();
  EXPECT_EQ(fabric->GetTransform().ChildCount(), 0);
}

TEST_F(DetailCreationFabricTest, ClearMemoryDropsWhatNothingUses) {
  ASSERT_NE(Create(), nullptr);
  level.ClearReference();
  // Giving up the level's reference leaves the template cached until ClearMemory runs.
  EXPECT_EQ(Loader().CachedCount(), 1);
  fabric->ClearMemory();
  EXPECT_EQ(Loader().CachedCount(), 0);
  EXPECT_GT(Loader().LiveMeshCount(), 0) << "the instance still draws its meshes";
  fabric->DeleteLevel();
  Frame();
  EXPECT_EQ(Loader().LiveMeshCount(), 0);
}

}  // namespace
