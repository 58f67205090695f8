/*
 * Follows model templates through the loader: a load is asked for by address, moves on as frames
 * run while worker threads read the file, and ends in an inactive template or an error. Handles to
 * one address share one template, which lives until the last of them is released. The parsed model
 * and the meshes have lives of their own, so the tests watch LoadedCount, CachedCount and
 * LiveMeshCount separately.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "gameplay/DetailView.h"
#include "gameplay/ModelTemplateLoader.h"
#include "gameplay/ModelView.h"
#include "gameplay/OneTypeBlockView.h"
#include "platform/core/Log.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"

namespace {

using game::gameplay::ModelTemplateHandle;
using game::gameplay::ModelView;
using game::gameplay::OneTypeBlockView;
using platform::engine::GameObject;
using platform::engine::MeshFilter;

// Adds the Cube model to the shared world. A and B have the same colour and C another, A has two
// merge ranges, C one and B none, and B's stage depends on A; the mesh counts and links expected
// below come from these choices.
class ModelTemplateLoaderTest : public modeltest::ModelWorldTest {
 protected:
  void SetUp() override {
    // The base set-up points the loader at the temporary folder that the model is then written
    // into, so it has to come before any load.
    ModelWorldTest::SetUp();
    WriteModel("models/Cube.json", modeltest::ModelJson("Cube", {{"A", 7, "#FF0000", {{0, 3}, {4, 6}}, {}},
                                                                 {"B", 2, "#FF0000", {}, {{"A", 7, 2}}},
                                                                 {"C", 3, "#0000FF", {{0, 2}}, {}}}));
  }

  // Runs frames until the load is done; answers the frames it took.
  int Finish(const ModelTemplateHandle& handle) { return RunUntilDone(handle.Completion()); }
};

// Runs its own loop and not Finish, because it needs the progress after each frame. The progress
// may stand still but never fall, and it must reach 1 in the frame that completes the load.
TEST_F(ModelTemplateLoaderTest, ALoadTakesFramesWithRisingProgressAndGivesTheTemplate) {
  ModelTemplateHandle handle = Loader().LoadAsync("models/Cube.json");
  EXPECT_TRUE(handle.IsValid());
  EXPECT_FALSE(handle.IsDone());
  EXPECT_LT(handle.PercentComplete(), 1.0f);
  std::vector<float> progress;
  int frames = 0;
  while (!handle.IsDone() && frames < 2000) {
    Frame();
    ++frames;
    progress.push_back(handle.PercentComplete());
    if (!handle.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GE(frames, 1);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  ASSERT_TRUE(handle.Succeeded()) << handle.Error();

  GameObject* root = handle.Result();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetName(), "Cube");
  EXPECT_FALSE(root->ActiveInHierarchy()) << "a template is never active";
  auto* model = root->GetComponent<ModelView>();
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(model->BlockDatas().size(), 3u);
  OneTypeBlockView& a = *model->BlockDatas()[0];
  OneTypeBlockView& b = *model->BlockDatas()[1];
  EXPECT_EQ(a.id, "A");
  EXPECT_EQ(a.Details().size(), 7u);
  EXPECT_EQ(a.ViewSprite().name, "models/A");
  EXPECT_EQ(a.Details()[2]->GetName(), "2,0,0");
  EXPECT_EQ(a.parent, &a.GetTransform());
  ASSERT_EQ(b.RequiredDataList().size(), 1u);
  // The file names the required block by id; in the template it has become a pointer to the view
  // of A in the same model.
  EXPECT_EQ(b.RequiredDataList()[0].RequiredBlock(), &a);
  EXPECT_EQ(b.RequiredDataList()[0].RequiredCount, 7);
  EXPECT_EQ(b.RequiredDataList()[0].TotalAvailableBlocksCount, 2);
  ASSERT_NE(a.OptimizationDataList(), nullptr);
  const auto& ranges = *a.OptimizationDataList();
  ASSERT_EQ(ranges.size(), 2u);
  // Merge ranges include both ends and are turned from indexes into detail views, so {4, 6} covers
  // details 4, 5 and 6.
  EXPECT_EQ(ranges[1].StartOptimizationDetail(), a.Details()[4]);
  EXPECT_EQ(ranges[1].FinishOptimizationDetail(), a.Details()[6]);
  EXPECT_FALSE(ranges[1].OptimizedObject()->ActiveSelf());
  // A block type without merges has no list, not an empty one, so callers must test for null
  // before reading it.
  EXPECT_EQ(b.OptimizationDataList(), nullptr);
}

TEST_F(ModelTemplateLoaderTest, DetailsOfOneShapeAndColourShareTheirMesh) {
  ModelTemplateHandle handle = Loader().LoadAsync("models/Cube.json");
  Finish(handle);
  auto* model = handle.Result()->GetComponent<ModelView>();
  auto meshOf = [](const OneTypeBlockView& block, int i) {
    return block.Details()[i]->GetGameObject().GetComponent<MeshFilter>()->SharedMesh();
  };
  const OneTypeBlockView& a = *model->BlockDatas()[0];
  const OneTypeBlockView& b = *model->BlockDatas()[1];
  const OneTypeBlockView& c = *model->BlockDatas()[2];
  EXPECT_EQ(meshOf(a, 0), meshOf(a, 6));
  EXPECT_EQ(meshOf(a, 0), meshOf(b, 1)) << "A and B have the same shape and colour";
  EXPECT_NE(meshOf(a, 0), meshOf(c, 0));
  ASSERT_NE(meshOf(c, 0), nullptr);
  // The colour is held in the mesh's own vertices, which is why details of another colour cannot
  // share the mesh even though the shape is the same.
  EXPECT_EQ(meshOf(c, 0)->Colors().front(), platform::engine::Color(0, 0, 1));

  // The first range of A is {0, 3}, four details. Vertices 0 to 2 belong to the detail in cell 0
  // and vertex 3 opens the one in cell 1, whose centre is at x = 1 + 0.5.
  const auto& merged = (*a.OptimizationDataList())[0].OptimizedObject()->GetComponent<MeshFilter>()->SharedMesh();
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->VertexCount(), 4 * 3) << "four details of a three-vertex shape";
  EXPECT_EQ(merged->GetTriangles().size(), 4u * 3u);
  EXPECT_FLOAT_EQ(merged->Vertices()[3].x, 1.5f) << "the second detail's first vertex, at its cell's centre";
}

TEST_F(ModelTemplateLoaderTest, LoadsAreSharedByAddress) {
  ModelTemplateHandle first = Loader().LoadAsync("models/Cube.json");
  ModelTemplateHandle second = Loader().LoadAsync("models/Cube.json");
  // Counts templates, not handles: two requests for one address make a single load, and finishing
  // it through the first handle also completes the second.
  EXPECT_EQ(Loader().LoadedCount(), 1);
  Finish(first);
  EXPECT_TRUE(second.IsDone());
  EXPECT_EQ(first.Result(), second.Result());

  ModelTemplateHandle third = Loader().LoadAsync("models/Cube.json");
  EXPECT_TRUE(third.IsDone()) << "a loaded template is handed out at once";
  EXPECT_EQ(third.Result(), first.Result());

  // Each handle gives up its own share, so after two releases the third still keeps the template
  // alive.
  Loader().Release(first);
  Loader().Release(second);
  EXPECT_TRUE(third.Succeeded()) << "the last handle still holds the template";
  EXPECT_EQ(Loader().LoadedCount(), 1);
}

TEST_F(ModelTemplateLoaderTest, ReleaseDestroysTheTemplateAndAReloadTakesFramesAgain) {
  ModelTemplateHandle handle = Loader().LoadAsync("models/Cube.json");
  Finish(handle);
  // The Ref turns false once its object is destroyed, so it can be tested after the release, when
  // a plain pointer would dangle.
  platform::engine::Ref<GameObject> root(handle.Result());
  ModelTemplateHandle copy = handle;

  Loader().Release(handle);
  EXPECT_FALSE(handle.IsValid());
  EXPECT_FALSE(copy.IsValid()) << "copies share the release";
  EXPECT_EQ(copy.Result(), nullptr);
  EXPECT_FALSE(root) << "the template's objects are gone";
  EXPECT_EQ(Loader().LoadedCount(), 0);
  // Release destroys the template's objects but keeps the parsed model, which is what lets the
  // load below succeed without its file.
  EXPECT_EQ(Loader().CachedCount(), 1);
  Loader().Release(handle);  // a second release does nothing

  // The model stays in memory: a new load does not need the file, yet still takes a frame.
  std::filesystem::remove(content.Path() / "models/Cube.json");
  ModelTemplateHandle again = Loader().LoadAsync("models/Cube.json");
  EXPECT_FALSE(again.IsDone());
  EXPECT_GE(Finish(again), 1);
  EXPECT_TRUE(again.Succeeded()) << again.Error();

  // Once released and dropped, the next load reads the file, which is gone.
  Loader().Release(again);
  // The release has to come first: ReleaseUnused drops only models that no handle uses, and
  // answers how many it dropped.
  EXPECT_EQ(Loader().ReleaseUnused(), 1);
  EXPECT_EQ(Loader().CachedCount(), 0);
  ModelTemplateHandle missing = Loader().LoadAsync("models/Cube.json");
  Finish(missing);
  EXPECT_FALSE(missing.Succeeded());
}

// The three addresses fail in different ways: no file, a merge range 1..5 on a block type with two
// details, and text that is not JSON. All must end alike, with the address named in the error and
// in the log.
TEST_F(ModelTemplateLoaderTest, FailedLoadsCompleteWithFalseAndHoldNothing) {
  WriteModel("models/Broken.json", modeltest::ModelJson("Broken", {{"A", 2, "#FF0000", {{1, 5}}, {}}}));
  WriteModel("models/Garbage.json", "{ not json");
  for (const char* address : {"models/Missing.json", "models/Broken.json", "models/Garbage.json"}) {
    SCOPED_TRACE(address);
    // A new capture for each address, opened before the load, so the error found below belongs to
    // this load.
    platform::log::LogCapture log;
    ModelTemplateHandle handle = Loader().LoadAsync(address);
    Finish(handle);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_FALSE(handle.Succeeded());
    // Progress reaches 1 for a failed load as well, so it says that waiting is over and not that
    // there is a template; Succeeded has to be asked.
    EXPECT_FLOAT_EQ(handle.PercentComplete(), 1.0f);
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_FALSE(handle.GetTemplate());
    EXPECT_NE(handle.Error().find(address), std::string::npos) << handle.Error();
    EXPECT_TRUE(log.Contains(address, platform::log::Level::Error));
    EXPECT_EQ(Loader().LoadedCount(), 0);
  }

  // A fixed file loads at the next try.
  WriteModel("models/Broken.json", modeltest::ModelJson("Broken", {{"A", 2, "#FF0000", {{0, 1}}, {}}}));
  ModelTemplateHandle fixed = Loader().LoadAsync("models/Broken.json");
  Finish(fixed);
  EXPECT_TRUE(fixed.Succeeded()) << fixed.Error();
}

// The release comes before any frame has run. The completion task still has to finish, with false,
// or code waiting on it would hang.
TEST_F(ModelTemplateLoaderTest, AHandleReleasedWhileLoadingGetsNothing) {
  ModelTemplateHandle handle = Loader().LoadAsync("models/Cube.json");
  Loader().Release(handle);
  RunUntilDone(handle.Completion());
  EXPECT_FALSE(handle.Completion().Result());
  EXPECT_EQ(handle.Result(), nullptr);
  EXPECT_EQ(Loader().LoadedCount(), 0);
}

TEST_F(ModelTemplateLoaderTest, MeshesLiveAsLongAsACopyDrawsThem) {
  ModelTemplateHandle handle = Loader().LoadAsync("models/Cube.json");
  Finish(handle);
  const int meshes = Loader().LiveMeshCount();
  // The red mesh serves A and B and the blue one C, which makes two; A's two ranges and C's one
  // make the other three.
  EXPECT_EQ(meshes, 2 + 3) << "two shared detail meshes and three merge ranges";

  GameObject& copy = handle.GetTemplate().Instantiate();
  auto* model = copy.GetComponent<ModelView>();
  ASSERT_NE(model, nullptr);
  EXPECT_NE(model, handle.Result()->GetComponent<ModelView>());
  for (auto* block : model->BlockDatas())
    for (auto* detail : block->Details()) EXPECT_FALSE(detail->GetGameObject().ActiveSelf());

  // Dropping both the handle and the cached model leaves the copy as the only holder of the
  // meshes, so the count below depends on it alone.
  Loader().Release(handle);
  Loader().ReleaseUnused();
  EXPECT_EQ(Loader().LiveMeshCount(), meshes) << "the copy still draws every mesh";
  platform::engine::Destroy(&copy);
  // A frame runs before the count so that the removal of the copy can take effect.
  Frame();
  EXPECT_EQ(Loader().LiveMeshCount(), 0);
}

#ifndef NDEBUG
// The stage asks for 2 of A's 4 details and offers 0 of B's 3, where Cube's stage uses the full
// counts, 7 and 2. This passes as a structure, so the load succeeds and only a warning is logged.
// The test is built only without NDEBUG.
TEST_F(ModelTemplateLoaderTest, DebugBuildsWarnAboutStagesNotInValidatedForm) {
  WriteModel("models/Raw.json",
             modeltest::ModelJson("Raw", {{"A", 4, "#FF0000", {}, {}}, {"B", 3, "#00FF00", {}, {{"A", 2, 0}}}}));
  platform::log::LogCapture log;
  ModelTemplateHandle handle = Loader().LoadAsync("models/Raw.json");
  Finish(handle);
  EXPECT_TRUE(handle.Succeeded());
  EXPECT_TRUE(log.Contains("not in validated form", platform::log::Level::Warning));
}
#endif

}  // namespace
