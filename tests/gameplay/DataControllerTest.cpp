/*
 * Drives the gameplay progress service over a small hand-built catalogue of models, a save in a
 * temporary folder and a table of block incomes. A test first shapes the save, then calls Start(),
 * which builds and initialises the controller, and then sets states or block progress on the
 * entries that initialising created. Operations that load templates return tasks, which the tests
 * run to the end before reading results. Effects are read back from the player record, from the
 * raised events, from captured log lines and, for saving, from the file on disk.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ModelTestSupport.h"
#include "common/DataContainer.h"
#include "common/SaveTypes.h"
#include "config/GameRemoteConfig.h"
#include "economy/balance/AllBalanceData.h"
#include "economy/balance/BalanceProvider.h"
#include "economy/balance/NewBlockBalanceData.h"
#include "gameplay/DataController.h"
#include "gameplay/LocationData.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "services/version/AppVersionComparerService.h"

namespace {

using game::gameplay::DataController;
using game::gameplay::LevelData;
using game::gameplay::ModelProgressData;
using game::gameplay::ModelState;
using game::gameplay::PlayerData;

// Three floors: floor 0 holds M0 and M1, floor 1 holds M2 and M3, floor 2 holds M4. Every model's
// template is Cube (block types A with 4 details and B with 2).
class DataControllerTest : public modeltest::ModelWorldTest {
 protected:
  // Prepares the world but leaves the controller out, so a test can still edit the save or the
  // catalogue before Start() reads them. The base SetUp has to run first, and the player record
  // has to be registered before Player() can fetch it.
  void SetUp() override {
    ModelWorldTest::SetUp();
    WriteModel("models/Cube.json", modeltest::ModelJson("Cube", {{"A", 4}, {"B", 2, "#00FF00"}}));
    const std::vector<std::vector<std::pair<const char*, ModelState>>> floors = {
        {{"M0", ModelState::Unlocked}, {"M1", ModelState::Unlocked}},
        {{"M2", ModelState::Locked}, {"M3", ModelState::Locked}},
        {{"M4", ModelState::Locked}}};
    for (const auto& floor : floors) {
      auto& data = location.floorData.emplace_back();
      for (const auto& [id, state] : floor) {
        // Each model gets its own LevelData, so a test can point one model at another template
        // without touching the rest, although they all begin with the same file.
        auto level = std::make_shared<LevelData>();
        level->levelId = id;
        level->initialState = state;
        level->reference = "models/Cube.json";
        data.levelDatas.push_back(level);
        // Each model earns 1 per placed A and 0.5 per placed B.
        auto& balance = table.Add(game::economy::LevelBalance(id));
        balance.Add(game::economy::LevelBlockBalance("A"))
            .Add(std::make_unique<game::economy::NewBlockBalanceData>(1.0, 1.0, 1.0));
        balance.Add(game::economy::LevelBlockBalance("B"))
            .Add(std::make_unique<game::economy::NewBlockBalanceData>(1.0, 1.0, 0.5));
      }
    }
    remote.currentBalanceId = "balance_new";
    container.RegisterSaveable<PlayerData>(std::make_unique<PlayerData>());
  }

  // The progress service over the save as the test left it.
  DataController& Start() {
    // A second call within a test replaces the controller over the same container, which is how
    // the looping tests get a fresh one for each case. The recording handler is added after
    // Initialize(), so `unlocked` holds what happens from then on. The list itself is not cleared
    // here.
    controller = std::make_unique<DataController>(container, location, provider);
    controller->Initialize();
    controller->FloorUnlocked.Add([this](int floor, std::string cost) { unlocked.emplace_back(floor, cost); });
    return *controller;
  }

  PlayerData& Player() { return container.GetData<PlayerData>(); }
  // Needs a started controller and an id that has an entry, because the lookup result is
  // dereferenced without a check. Tests that use an unknown id add its entry first.
  ModelProgressData& Entry(const std::string& id) { return *controller->FindModelProgress(id); }

  // A model entry with block progress: `placed` details of A and of B.
  void Place(const std::string& id, int a, int b) {
    // emplace() starts a new list, so a second call for the same model replaces its progress
    // instead of adding to it. Each pair is the full count followed by the placed count, so `a`
    // belongs in 0 to 4 and `b` in 0 to 2.
    auto& list = Entry(id).allLevelBlockProgress.emplace();
    list.emplace_back().SetId("A");
    list.back().SetBlockIndexes({4, a});
    list.emplace_back().SetId("B");
    list.back().SetBlockIndexes({2, b});
    // The entry also carries its own total of placed details, which has to agree with the list:
    // Place("M0", 3, 1) gives 4.
    Entry(id).currentLevelBlocksCount = a + b;
  }

  // The ASSERT ends this helper and not the calling test. A failed sync is therefore recorded as a
  // failure, and the test goes on to its own checks.
  void Sync(const std::string& id) {
    auto task = controller->SyncData(id);
    RunUntilDone(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
  }

  // The order of these members matters: the container is built from the folder's path, and the
  // provider from the three objects before it. The controller comes after everything it works on,
  // so it is destroyed before them.
  testsupport::TempDir saves;
  game::common::DataContainer container{saves.Path(), game::common::SaveTypes()};
  game::gameplay::LocationData location;
  game::economy::AllBalanceData table;
  game::config::GameRemoteConfig remote;
  game::services::AppVersionComparerService versions{remote, "1.0.0"};
  game::economy::BalanceProvider provider{remote, table, versions};
  std::unique_ptr<DataController> controller;
  std::vector<std::pair<int, std::string>> unlocked;
};

// With an empty save, Initialize() adds the entries in catalogue order, floor by floor, so index 3
// is M3 on the locked floor. Block progress stays unset until a sync, and an unlocked model alone
// does not count as current.
TEST_F(DataControllerTest, AFirstStartGivesEveryModelAnEntryWithItsInitialState) {
  DataController& data = Start();
  const auto& entries = Player().allModelProgressData;
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].modelId, "M0");
  EXPECT_EQ(entries[0].state, ModelState::Unlocked);
  EXPECT_EQ(entries[3].state, ModelState::Locked);
  for (const auto& e : entries) EXPECT_FALSE(e.allLevelBlockProgress);
  EXPECT_EQ(data.CurrentLevel(), nullptr);
  EXPECT_EQ(data.InProgressModel(), nullptr);
  EXPECT_EQ(data.AllLevels().size(), 5u);
  EXPECT_EQ(data.CurrentFloorIndex(), 0);
}

// The save and the catalogue both count five models here, so comparing sizes would find nothing to
// do. Matching by id finds M2, M3 and M4 missing and appends them at indexes 5, 6 and 7, giving 5
// + 3 = 8 entries, while the old ones keep their places.
TEST_F(DataControllerTest, ASaveFromAnotherCatalogueKeepsItsEntriesAndGainsTheNewModels) {
  // As many entries as the catalogue has models, but three name models it no longer has.
  for (const char* id : {"Old1", "M0", "Old2", "Old3", "M1"}) {
    auto& e = Player().allModelProgressData.emplace_back();
    e.modelId = id;
    e.state = ModelState::Finished;
  }
  Start();
  const auto& entries = Player().allModelProgressData;
  ASSERT_EQ(entries.size(), 8u);
  EXPECT_EQ(entries[0].modelId, "Old1");
  EXPECT_EQ(entries[1].state, ModelState::Finished) << "existing entries are not touched";
  EXPECT_EQ(entries[5].modelId, "M2");
  EXPECT_EQ(entries[5].state, ModelState::Locked);
  EXPECT_EQ(entries[7].modelId, "M4");
}

// The rows go down the order of precedence. In the second, "Gone" has no entry, so the search
// falls to the models in progress and takes M1, which stands before M3. In the third, M2 wins over
// M0 because it is the later finished one.
TEST_F(DataControllerTest, TheCurrentModelFollowsTheRules) {
  struct Case {
    const char* name;
    std::optional<std::string> lastLevelId;
    std::vector<std::pair<std::string, ModelState>> states;  // set on entries before the question
    const char* expected;                                    // nullptr: no current model
  };
  const std::vector<Case> cases = {
      {"the last started model, even with another in progress",
       "M1",
       {{"M0", ModelState::InProgress}, {"M1", ModelState::Finished}},
       "M1"},
      {"else the first model in progress",
       "Gone",
       {{"M1", ModelState::InProgress}, {"M3", ModelState::InProgress}},
       "M1"},
      {"else the last finished model",
       std::nullopt,
       {{"M0", ModelState::Finished}, {"M2", ModelState::Finished}},
       "M2"},
      {"else none", std::nullopt, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the entries makes the next Start() create them again with their initial states.
    // Without it, the states set by one case would decide the next.
    Player().allModelProgressData.clear();
    Player().lastLevelId = c.lastLevelId;
    DataController& data = Start();
    // The states can be set only after Start(), because the entries do not exist before it.
    for (const auto& [id, state] : c.states) Entry(id).state = state;
    if (c.expected) {
      ASSERT_NE(data.CurrentLevel(), nullptr);
      EXPECT_EQ(data.CurrentLevel()->ModelId(), c.expected);
      EXPECT_EQ(data.CurrentModelProgress().modelId, c.expected);
    } else {
      EXPECT_EQ(data.CurrentLevel(), nullptr);
      // The two questions answer "none" differently: CurrentLevel() gives a null pointer, while
      // CurrentModelProgress() throws. Callers of the second must know that there is a current
      // model.
      EXPECT_THROW(data.CurrentModelProgress(), std::logic_error);
    }
  }
}

// The current entry and the current catalogue model are separate lookups. "Gone" is first chosen
// as the last finished entry, then named directly by lastLevelId. Either way its progress can be
// read, but there is no catalogue model to return.
TEST_F(DataControllerTest, AnEntryOfAModelTheCatalogueLacksIsCurrentWithoutACatalogueModel) {
  auto& stale = Player().allModelProgressData.emplace_back();
  stale.modelId = "Gone";
  stale.state = ModelState::Finished;
  DataController& data = Start();
  EXPECT_EQ(data.CurrentLevel(), nullptr);
  EXPECT_EQ(data.CurrentModelProgress().modelId, "Gone");
  Player().lastLevelId = "Gone";
  EXPECT_EQ(data.CurrentLevel(), nullptr);
}

TEST_F(DataControllerTest, FinishingTheLastModelOfTheFloorOpensTheNextFloorForFree) {
  DataController& data = Start();
  Entry("M0").state = ModelState::Finished;
  Entry("M1").state = ModelState::InProgress;
  Player().lastLevelId = "M1";
  int finished = 0;
  // The handler looks at the entry while the event is being raised, which pins the order:
  // listeners still see the model in progress, and the change to Finished comes afterwards.
  data.LevelFinished.Add([&] {
    ++finished;
    EXPECT_EQ(Entry("M1").state, ModelState::InProgress) << "raised before anything else";
  });
  data.FinishLevel();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Entry("M1").state, ModelState::Finished);
  EXPECT_EQ(Entry("M2").state, ModelState::Unlocked);
  EXPECT_EQ(Entry("M3").state, ModelState::Unlocked);
  EXPECT_EQ(Entry("M4").state, ModelState::Locked);
  // The event is raised once for each model that opens, and its floor number counts from 1. Floor
  // index 1 holds M2 and M3, so {2, "0"} appears twice, and the cost "0" marks a floor opened
  // without payment.
  EXPECT_EQ(unlocked, (std::vector<std::pair<int, std::string>>{{2, "0"}, {2, "0"}}));
  EXPECT_EQ(data.CurrentFloorIndex(), 1);
}

// M1 is merely unlocked, so floor 0 is not complete when M0 finishes. The finish itself still
// counts, but floor 1 stays locked and no event is raised.
TEST_F(DataControllerTest, FinishingWithOtherModelsOfTheFloorUnfinishedOpensNoFurtherFloor) {
  DataController& data = Start();
  Entry("M0").state = ModelState::InProgress;
  Player().lastLevelId = "M0";
  data.FinishLevel();
  EXPECT_EQ(Entry("M0").state, ModelState::Finished);
  EXPECT_EQ(Entry("M2").state, ModelState::Locked);
  EXPECT_TRUE(unlocked.empty());
}

// Floor index 1 is already open when floor 0 is completed, so opening "the next one" would achieve
// nothing. The service counts from the highest open floor and opens index 2, reported as 3, with
// one event for its single model M4.
TEST_F(DataControllerTest, WithAFloorBoughtAheadTheFloorAfterTheHighestOpenOneOpens) {
  DataController& data = Start();
  data.UnlockFloor(1, 25);
  // Drops the events of the purchase above, so that the final check sees just those raised by the
  // finish.
  unlocked.clear();
  Entry("M0").state = ModelState::Finished;
  Entry("M1").state = ModelState::InProgress;
  Player().lastLevelId = "M1";
  data.FinishLevel();
  EXPECT_EQ(Entry("M4").state, ModelState::Unlocked);
  EXPECT_EQ(unlocked, (std::vector<std::pair<int, std::string>>{{3, "0"}}));
}

// Only locked models change: M3 keeps its Finished state and raises no event, which leaves one
// event, for M2. The price arrives as text, 150 as "150".
TEST_F(DataControllerTest, UnlockingAFloorOpensItsLockedModelsWithThePrice) {
  DataController& data = Start();
  Entry("M3").state = ModelState::Finished;
  data.UnlockFloor(1, 150);
  EXPECT_EQ(Entry("M2").state, ModelState::Unlocked);
  EXPECT_EQ(Entry("M3").state, ModelState::Finished);
  EXPECT_EQ(unlocked, (std::vector<std::pair<int, std::string>>{{2, "150"}}));

  unlocked.clear();
  // Valid floor indexes here are 0 to 2. An index outside them throws before any model opens or
  // any event is raised, so a bad call leaves the progress as it was.
  EXPECT_THROW(data.UnlockFloor(3, 10), std::out_of_range);
  EXPECT_THROW(data.UnlockFloor(-1, 10), std::out_of_range);
  EXPECT_TRUE(unlocked.empty());
  EXPECT_EQ(Entry("M4").state, ModelState::Locked);
}

// The entry has no block list before the sync. The new one follows the template's order, with the
// template's counts and nothing placed, so the build fraction is 0 of 6.
TEST_F(DataControllerTest, SyncBuildsAMissingBlockListFromTheTemplate) {
  DataController& data = Start();
  Sync("M0");
  const auto& list = *Entry("M0").allLevelBlockProgress;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Id(), "A");
  EXPECT_EQ(list[0].GetBlockIndexes().allBlockCount, 4);
  EXPECT_EQ(list[1].GetBlockIndexes().allBlockCount, 2);
  EXPECT_EQ(list[1].GetBlockIndexes().currentBlockIndex, 0);
  EXPECT_FLOAT_EQ(data.GetCurrentProgress("M0"), 0.0f);
}

// Each case starts from 3 of 4 A and 1 of 2 B and then meets a different template. Placed counts
// are cut to the new size, so 3 placed of A become 2 when the template keeps 2. A finished model
// gets a new type complete, as C 3 of 3, but its existing counts are not filled up.
TEST_F(DataControllerTest, SyncRepairsProgressAgainstAChangedModel) {
  struct Case {
    const char* name;
    ModelState state;
    std::vector<modeltest::BlockSpec> newTemplate;
    std::vector<std::tuple<std::string, int, int>> expected;  // id, all, current
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"a gained block type starts empty while in progress",
       ModelState::InProgress,
       {{"A", 4}, {"B", 2, "#00FF00"}, {"C", 3, "#0000FF"}},
       {{"A", 4, 3}, {"B", 2, 1}, {"C", 3, 0}},
       "Sync Non-matching block. Add block : C"},
      {"a gained block type is complete in a finished model",
       ModelState::Finished,
       {{"A", 4}, {"B", 2, "#00FF00"}, {"C", 3, "#0000FF"}},
       {{"A", 4, 3}, {"B", 2, 1}, {"C", 3, 3}},
       "Sync Non-matching level. LevelID: M0"},
      {"lost details lower the count and the placed count",
       ModelState::InProgress,
       {{"A", 2}, {"B", 2, "#00FF00"}},
       {{"A", 2, 2}, {"B", 2, 1}},
       "Sync Details Count. Block ID: A. Old Count: 4. New Count: 2"},
      {"a block type the template lost has no details left",
       ModelState::InProgress,
       {{"B", 2, "#00FF00"}, {"D", 1, "#0000FF"}},
       {{"A", 0, 0}, {"B", 2, 1}},
       "Old Count: 4. New Count: 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player().allModelProgressData.clear();
    WriteModel("models/Cube.json", modeltest::ModelJson("Cube", c.newTemplate));
    DataController& data = Start();
    // The progress is placed by hand with the old counts, whatever the new template says. That
    // mismatch is what the sync has to repair.
    Place("M0", 3, 1);
    Entry("M0").state = c.state;
    platform::log::LogCapture log;
    Sync("M0");
    const auto& list = *Entry("M0").allLevelBlockProgress;
    // The list may be longer than the expectation. In the last case the template also has D, which
    // the table does not mention, so the leading records are compared and the size is only a lower
    // bound.
    ASSERT_GE(list.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      const auto& [id, all, current] = c.expected[i];
      EXPECT_EQ(list[i].Id(), id);
      EXPECT_EQ(list[i].GetBlockIndexes().allBlockCount, all) << id;
      EXPECT_EQ(list[i].GetBlockIndexes().currentBlockIndex, current) << id;
    }
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    // The controller's own references go first, so that the release on the following line finds
    // the template unused.
    data.ClearTemplateReferences();
    Loader().ReleaseUnused();  // the next case changes the file: nothing may come from memory
  }
}

// Both failures arrive through the task instead of being thrown at the call: first a template file
// that does not exist, then an id that the catalogue does not know. A caller has to look at the
// task to notice them.
TEST_F(DataControllerTest, SyncOfAModelWithoutTemplateFails) {
  location.floorData[0].levelDatas[0]->reference = "models/Missing.json";
  DataController& data = Start();
  auto task = data.SyncData("M0");
  RunUntilDone(task);
  EXPECT_TRUE(task.IsFaulted());
  auto unknown = data.SyncData("Nobody");
  RunUntilDone(unknown);
  EXPECT_TRUE(unknown.IsFaulted());
}

// The timer adds up frame times: 59 frames of 0.5 s make 29.5 s, and the 60th reaches 30 s. The
// value 0.5 is exact in binary, so the sum has no rounding error that could move the save to
// another frame.
TEST_F(DataControllerTest, TheAutosaveRunsEveryThirtySecondsOfFrames) {
  DataController& data = Start();
  platform::log::LogCapture log;
  auto autosaves = [&] {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.text.find("Autosave Progress") != std::string::npos;
    return n;
  };
  Player().level = 7;
  for (int frame = 1; frame <= 59; ++frame) {
    platform::core::GetClock().BeginFrame(0.5f);
    data.Tick();
  }
  EXPECT_EQ(autosaves(), 0);
  platform::core::GetClock().BeginFrame(0.5f);
  data.Tick();
  EXPECT_EQ(autosaves(), 1) << "the 60th frame of 0.5 s";
  // The file is written in the background, so the test waits before reading it. The level of 7 set
  // earlier shows that the file holds the present record.
  container.WaitForWrites();
  const auto file = platform::core::ReadTextFile(saves.Path() / "PlayerData.sav");
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("\"level\": 7"), std::string::npos);
  for (int frame = 1; frame <= 59; ++frame) {
    platform::core::GetClock().BeginFrame(0.5f);
    data.Tick();
  }
  EXPECT_EQ(autosaves(), 1) << "the timer restarted from 0";
}

// The autosave writes "the game ran until now" into the file, unless an absence is still owed: that
// one keeps its start until it is paid.
TEST_F(DataControllerTest, TheAutosaveRenewsTheLastOnlineTimeUnlessAnAbsenceIsOwed) {
  // `pending` is whether an absence is still owed, and `renewed` is whether the save may move the
  // last online time.
  struct Case {
    bool pending;
    bool renewed;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    DataController& data = Start();
    EXPECT_TRUE(data.IsAbsencePending()) << "owed from the start of the process";
    data.SetAbsencePending(c.pending);
    // A time 100 s in the past cannot be mistaken for the present one, so the comparison tells a
    // renewed value from a kept one.
    const platform::core::DateTime before = platform::core::GetClock().UtcNow().AddSeconds(-100);
    Player().economyData.lastOnlineTime = before;
    for (int frame = 1; frame <= 60; ++frame) {
      platform::core::GetClock().BeginFrame(0.5f);
      data.Tick();
    }
    // The present time is read after the loop, in the same frame as the save on the 60th tick, so
    // the two can be compared for identity.
    const platform::core::DateTime expected = c.renewed ? platform::core::GetClock().UtcNow() : before;
    EXPECT_TRUE(Player().economyData.lastOnlineTime.Identical(expected)) << c.pending;
    container.WaitForWrites();
    const auto file = platform::core::ReadTextFile(saves.Path() / "PlayerData.sav");
    ASSERT_TRUE(file);
    EXPECT_NE(file->find("\"lastOnlineTime\": \"" + expected.ToIso8601() + "\""), std::string::npos) << c.pending;
  }
}

// Total income is the base times (1 + the sum over placed details). The first check gives 6, which
// fits a base of 1. Finishing makes the model's sum of 5 the new base, and the second model then
// earns 5 x 3.5 = 17.5.
TEST_F(DataControllerTest, IncomeSumsOfPlacedDetailsAndTheFinishedModelsBase) {
  DataController& data = Start();
  Entry("M0").state = ModelState::InProgress;
  Player().lastLevelId = "M0";
  Place("M0", 4, 2);  // table incomes at full counts: 4 x 1 + 2 x 0.5 = 5
  data.UpdateIncome();
  EXPECT_DOUBLE_EQ(Player().economyData.totalIdleIncome, 1.0 + 5.0);

  data.FinishLevel();
  EXPECT_DOUBLE_EQ(Player().economyData.finishedIncome, 5.0);

  // The next model earns on the new base: 5 x (1 + 2 x 1 + 1 x 0.5).
  Entry("M1").state = ModelState::InProgress;
  Player().lastLevelId = "M1";
  Place("M1", 2, 1);
  data.UpdateIncome();
  EXPECT_DOUBLE_EQ(Player().economyData.totalIdleIncome, 5.0 * (1.0 + 2.5));

  // Nothing in progress: the base alone.
  Entry("M1").state = ModelState::Finished;
  data.UpdateIncome();
  EXPECT_DOUBLE_EQ(Player().economyData.totalIdleIncome, 5.0);
}

// A finish normally replaces the base with the model's sum. When that sum cannot be made, the old
// base of 3 has to survive, because writing a zero would wipe out the income the player has earned
// so far.
TEST_F(DataControllerTest, AFinishWhoseIncomeCannotBeSummedKeepsTheBase) {
  struct Case {
    const char* name;
    const char* lastLevelId;
    bool blocks;  // the finished model has block progress
  };
  for (const Case& c : {Case{"no block progress", "M0", false}, Case{"not in the catalogue", "Gone", true}}) {
    DataController& data = Start();
    Player().economyData.finishedIncome = 3.0;
    // M0 has an entry from Start(), but "Gone" has none, and Entry() below would dereference a
    // null pointer without this line.
    if (!data.FindModelProgress(c.lastLevelId)) Player().allModelProgressData.emplace_back().modelId = c.lastLevelId;
    Player().lastLevelId = c.lastLevelId;
    Entry(c.lastLevelId).state = ModelState::InProgress;
    Entry(c.lastLevelId).allLevelBlockProgress.reset();
    if (c.blocks) Place(c.lastLevelId, 4, 2);
    platform::log::LogCapture log;
    data.FinishLevel();
    EXPECT_DOUBLE_EQ(Player().economyData.finishedIncome, 3.0) << c.name;
    EXPECT_TRUE(log.Contains("finished-models income stays", platform::log::Level::Error)) << c.name;
    EXPECT_EQ(Entry(c.lastLevelId).state, ModelState::Finished) << c.name << ": the rest of the finish goes on";
    Player().allModelProgressData.clear();
  }
}

// The fraction counts details and not block types: 3 of A and 0 of B are 3 of 6, or 0.5, where an
// average of the two types would give 0.375. Missing progress and unknown ids both read as 0.
TEST_F(DataControllerTest, BuildFractionOfAModel) {
  DataController& data = Start();
  EXPECT_FLOAT_EQ(data.GetCurrentProgress("M0"), 0.0f) << "no block progress yet";
  EXPECT_FLOAT_EQ(data.GetCurrentProgress("Nobody"), 0.0f);
  Place("M0", 3, 0);
  EXPECT_FLOAT_EQ(data.GetCurrentProgress("M0"), 0.5f);
  Place("M1", 4, 2);
  EXPECT_FLOAT_EQ(data.GetCurrentProgress("M1"), 1.0f);
}

// Having no current model and having a template that fails to load both end in a completed task
// with an empty result. This differs from SyncData(), whose task faults when the template is
// missing.
TEST_F(DataControllerTest, TheCurrentModelsBlockIdsComeFromItsTemplate) {
  DataController& data = Start();
  auto none = data.GetCurrentModelIdList();
  RunUntilDone(none);
  EXPECT_FALSE(none.Result());

  Player().lastLevelId = "M1";
  auto ids = data.GetCurrentModelIdList();
  RunUntilDone(ids);
  ASSERT_TRUE(ids.Result());
  EXPECT_EQ(*ids.Result(), (std::vector<std::string>{"A", "B"}));

  // The path is changed after Start(), so this also shows that the controller reads the reference
  // from the shared catalogue when it needs the template.
  location.floorData[0].levelDatas[0]->reference = "models/Missing.json";
  Player().lastLevelId = "M0";
  auto broken = data.GetCurrentModelIdList();
  RunUntilDone(broken);
  EXPECT_TRUE(broken.IsCompletedSuccessfully());
  EXPECT_FALSE(broken.Result());
}

// The event names the model, "M3", and not the template's path. The loaded template stays in
// memory until ClearTemplateReferences() lets it go, which brings the loader's count from 1 to 0.
TEST_F(DataControllerTest, TemplateLoadsAreReRaisedAndReleasedTogether) {
  DataController& data = Start();
  std::vector<std::string> loading;
  data.TemplateLoading.Add([&](std::string id, float) { loading.push_back(std::move(id)); });
  auto task = data.PreloadTemplate("M3");
  RunUntilDone(task);
  ASSERT_FALSE(loading.empty());
  EXPECT_EQ(loading.front(), "M3");
  EXPECT_EQ(Loader().LoadedCount(), 1);
  data.ClearTemplateReferences();
  EXPECT_EQ(Loader().LoadedCount(), 0);

  platform::log::LogCapture log;
  // An unknown id is logged and the task is complete at once, with no frames run. Preloading thus
  // tolerates an id for which SyncData() would fault.
  auto unknown = data.PreloadTemplate("Nobody");
  EXPECT_TRUE(unknown.IsCompletedSuccessfully());
  EXPECT_TRUE(log.Contains("Level with id: Nobody doesn't exists!", platform::log::Level::Error));
}

// Goes through save and reset in turn, to show that a reset neither lets an earlier save bring the
// folder back nor prevents later saves from creating it again.
TEST_F(DataControllerTest, ResetDataDeletesTheSavesFolder) {
  DataController& data = Start();
  data.SaveProgress();
  data.ResetData();  // after the save's writes: nothing comes back
  EXPECT_FALSE(std::filesystem::exists(saves.Path()));
  data.SaveProgress();
  container.WaitForWrites();
  ASSERT_TRUE(std::filesystem::exists(saves.Path() / "PlayerData.sav"));
  data.ResetData();
  EXPECT_FALSE(std::filesystem::exists(saves.Path()));
  data.ResetData();  // no folder: nothing happens
  Player().level = 3;
  data.SaveProgress();
  container.WaitForWrites();
  EXPECT_TRUE(std::filesystem::exists(saves.Path() / "PlayerData.sav")) << "the records are written again";
}

}  // namespace
