/*
 * Covers how a LevelData loads its model template on demand, shares a load in progress, releases
 * it and reports a failure, and how LocationData parses the catalogue of floors and levels. The
 * fixture records Loading events in a list, which lets tests tell a real load from an answer
 * already at hand. Loads spread over frames, so a task is run to its end before its Result is
 * read.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "gameplay/LevelData.h"
#include "gameplay/LocationData.h"
#include "gameplay/ModelView.h"
#include "gameplay/OneTypeBlockView.h"
#include "platform/core/Log.h"

namespace {

using game::gameplay::LevelData;
using game::gameplay::LocationData;
using game::gameplay::ModelView;

class LevelDataTest : public modeltest::ModelWorldTest {
 protected:
  void SetUp() override {
    ModelWorldTest::SetUp();
    WriteModel("models/Cube.json", modeltest::ModelJson("Cube", {{"A", 3}, {"B", 2, "#00FF00"}}));
    level.levelId = "Cube";
    level.reference = "models/Cube.json";
    // The handler fills the fixture's own list, so clearing the list before a call shows whether
    // that call loaded anything.
    level.Loading.Add([this](std::string id, float fraction) { loading.emplace_back(std::move(id), fraction); });
  }

  ModelView* Load() {
    auto task = level.GetModelView();
    RunUntilDone(task);
    return task.Result();
  }

  LevelData level;
  std::vector<std::pair<std::string, float>> loading;
};

TEST_F(LevelDataTest, TheFirstCallLoadsWithProgressEventsAndTheNextAnswersAtOnce) {
  ModelView* view = Load();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->BlockDatas().size(), 2u);
  ASSERT_FALSE(loading.empty()) << "a load over frames raises Loading once per frame";
  EXPECT_EQ(loading.front().first, "Cube");
  EXPECT_FLOAT_EQ(loading.back().second, 1.0f);
  EXPECT_TRUE(level.ModelTemplate());

  // Emptied so that an event from the second call could not be mistaken for one from the first
  // load.
  loading.clear();
  auto again = level.GetModelView();
  EXPECT_TRUE(again.IsCompleted()) << "a loaded model answers at once";
  EXPECT_EQ(again.Result(), view);
  EXPECT_TRUE(loading.empty());
}

TEST_F(LevelDataTest, ASecondCallDuringALoadAwaitsTheSameLoad) {
  auto first = level.GetModelView();
  // No frame has run since the first call, so its load is still pending; a LoadedCount of 1 shows
  // that this call joined it.
  auto second = level.GetModelView();
  EXPECT_EQ(Loader().LoadedCount(), 1);
  RunUntilDone(first);
  RunUntilDone(second);
  EXPECT_EQ(first.Result(), second.Result());
  EXPECT_NE(first.Result(), nullptr);
  // One load, one handle: releasing the level's reference leaves nothing loaded.
  level.ClearReference();
  EXPECT_EQ(Loader().LoadedCount(), 0);
}

TEST_F(LevelDataTest, ClearReferenceReleasesAndTheNextCallLoadsAgain) {
  ModelView* before = Load();
  ASSERT_NE(before, nullptr);
  level.ClearReference();
  EXPECT_FALSE(level.Handler().IsValid());
  EXPECT_FALSE(level.ModelTemplate());
  EXPECT_EQ(Loader().LoadedCount(), 0);

  loading.clear();
  auto task = level.GetModelView();
  // Contrast with a loaded model, whose task is already complete when GetModelView returns.
  EXPECT_FALSE(task.IsCompleted()) << "released: the template loads again";
  RunUntilDone(task);
  EXPECT_NE(task.Result(), nullptr);
  EXPECT_FALSE(loading.empty());

  LevelData never;
  never.ClearReference();  // a model never loaded: nothing to release
  EXPECT_FALSE(never.Handler().IsValid());
}

TEST_F(LevelDataTest, AMissingTemplateIsLoggedAndAnswersNull) {
  level.reference = "models/Nowhere.json";
  platform::log::LogCapture log;
  // The failed load still ends in a readable null result, whereas CreateLevel of
  // DetailCreationFabric reports the same case as a faulted task.
  EXPECT_EQ(Load(), nullptr);
  EXPECT_TRUE(log.Contains("models/Nowhere.json", platform::log::Level::Error));
  EXPECT_FALSE(level.ModelTemplate());
}

TEST_F(LevelDataTest, TheCatalogueReadsFloorsInOrderAndRefusesBadEntries) {
  const std::string text = R"({"floorData": [
    {"levelDatas": [{"levelId": "A", "reference": "models/A.json", "boxFloorSprite": "a_box",
                     "finishFloorSprite": "a_done", "initialState": 3}]},
    {"levelDatas": [{"levelId": "B", "reference": "models/B.json", "initialState": 1},
                    {"levelId": "C", "reference": "models/C.json", "initialState": 1}]}]})";
  std::string error;
  auto location = LocationData::FromJson(text, &error);
  ASSERT_NE(location, nullptr) << error;
  ASSERT_EQ(location->FloorData().size(), 2u);
  const LevelData& a = *location->FloorData()[0].LevelDatas()[0];
  EXPECT_EQ(a.ModelId(), "A");
  // The number 3 in the entry's initialState maps to Unlocked.
  EXPECT_EQ(a.InitialState(), game::gameplay::ModelState::Unlocked);
  EXPECT_EQ(a.BoxFloorSprite().name, "a_box");
  EXPECT_EQ(a.FinishFloorSprite().name, "a_done");
  EXPECT_EQ(location->FloorData()[1].LevelDatas()[1]->ModelId(), "C");

  // In turn: an empty levelId, the same levelId twice on a floor, an initialState of 9, and a
  // floorData that is not an array. Each refuses the whole catalogue instead of skipping the bad
  // entry.
  for (const char* bad :
       {R"({"floorData": [{"levelDatas": [{"levelId": ""}]}]})",
        R"({"floorData": [{"levelDatas": [{"levelId": "A"}, {"levelId": "A"}]}]})",
        R"({"floorData": [{"levelDatas": [{"levelId": "A", "initialState": 9}]}]})", R"({"floorData": 5})"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(LocationData::FromJson(bad, &error), nullptr);
    EXPECT_FALSE(error.empty());
  }
}

TEST_F(LevelDataTest, EveryShippedModelLoadsThroughItsCatalogueEntry) {
  // The references in the shipped catalogue resolve against the real content directory, not the
  // place where the fixture wrote its model.
  Loader().SetContentRoot(testsupport::ContentDir());
  auto location = LocationData::Load(testsupport::ContentDir() / LocationData::kContentPath);
  ASSERT_NE(location, nullptr);
  bool house = false;
  for (const auto& floor : location->FloorData()) {
    for (const auto& entry : floor.LevelDatas()) {
      SCOPED_TRACE(entry->ModelId());
      house = house || entry->ModelId() == "House";
      auto task = entry->GetModelView();
      RunUntilDone(task);
      ModelView* view = task.Result();
      ASSERT_NE(view, nullptr);
      // The template's object has to carry the catalogue id as its name.
      EXPECT_EQ(view->GetGameObject().GetName(), entry->ModelId());
      // Released before the next entry, so the loop does not hold all the models loaded together.
      entry->ClearReference();
    }
  }
  // Without this the test would pass on a catalogue with no entries, since the loops would check
  // nothing.
  EXPECT_TRUE(house);
}

}  // namespace
