// The first quest chain in the game as GameCatalog composes it, run headless and in-process over two
// launches. A service of the "Game" scene stands in for the location screen, the build buttons, the
// tutorial's hold hint, the miner's upgrade, the time-travel popup and the quest popup: it raises what
// their owners raise (the hold hint's Finish, the click signal, the miner upgrade, the time-travel
// claim) and claims completed quests as the popup does (crystals paid, then HandleCompletedQuest).
// The first launch does the first three quests and claims one; the second finds both queues as they
// were saved, does the other three and claims the rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/SceneCatalog.h"
#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "common/CustomCurrencies.h"
#include "economy/EconomyController.h"
#include "economy/MinerBoostModel.h"
#include "foundation/Signals.h"
#include "gameplay/DataController.h"
#include "gameplay/level/GameController.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/SceneManager.h"
#include "quests/QuestsSystemCore.h"
#include "support/ConsentSeed.h"
#include "support/JsonFiles.h"
#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
using game::gameplay::ModelState;
using nlohmann::json;
using testsupport::ReadJson;

struct LaunchNotes {
  std::vector<int> currentAtStart;    // the chain's numbers from its front, once the model is shown
  std::vector<int> completedAtStart;  // the claim queue's, oldest first
  std::vector<int> claimed;           // in the order claimed
  int told = 0;                       // QuestCompleted
  bool done = false;
};

std::vector<int> Numbers(const game::gameplay::QuestsData::QuestList& list) {
  std::vector<int> numbers;
  for (auto it = list.rbegin(); it != list.rend(); ++it) numbers.push_back((*it)->QuestNumber);
  return numbers;
}

class ChainDriver : public platform::di::IInitializable, public platform::di::ITickable {
 public:
  using Deps = platform::di::Deps<platform::di::Container&>;
  explicit ChainDriver(platform::di::Container& c)
      : game_(c.Resolve<game::gameplay::GameController>()),
        data_(c.Resolve<game::gameplay::DataController>()),
        profile_(c.Resolve<game::common::BaseUserProfileModel>()),
        bus_(c.Resolve<platform::di::SignalBus>()),
        core_(c.Resolve<game::quests::QuestsSystemCore>()),
        economy_(c.Resolve<game::economy::EconomyController>()),
        boost_(c.Resolve<game::economy::MinerBoostModel>()) {}

  static inline LaunchNotes* notes = nullptr;
  static inline int launch = 1;

  void Initialize() override {
    core_.QuestCompleted.Add([] { ++notes->told; });
    profile_.TryUpdateWallet(game::common::Currencies::COINS, 1e15);
  }

  void Tick() override {
    if (notes->done) return;
    if (!starting_) {
      starting_ = game_.StartLevel("House", launch > 1);
      return;
    }
    if (!starting_->IsCompleted()) return;
    auto& progress = data_.CurrentModelProgress();
    if (step_ == 0) {
      if (progress.state != ModelState::Finished)
        progress.state = ModelState::InProgress;  // as the location screen does
      notes->currentAtStart = Numbers(core_.CurrentQuests());
      notes->completedAtStart = Numbers(core_.CompletedQuests());
    }
    if (launch == 1)
      FirstLaunch(step_++);
    else
      SecondLaunch(step_++);
  }

 private:
  void FirstLaunch(int step) {
    switch (step) {
      case 0:  // the hold hint ends when the button has been held
        bus_.Fire(game::foundation::OnHoldButtonTutorial{game::foundation::TutorialStateEnum::Finish});
        break;
      case 1:  // the walls stand on the whole foundation
        BuyUntil("Foundation", 96);
        BuyUntil("Walls", 30);
        break;
      case 2:  // the tutorial's free miner upgrade, taken in the miner popup
        boost_.SetupFreeBoost();
        economy_.BoostTapIncome();
        break;
      default:
        ClaimOldest();
        notes->done = true;
    }
  }

  void SecondLaunch(int step) {
    switch (step) {
      case 0:  // the time-travel popup's claim
        bus_.Fire(game::foundation::MonetizationPopupAcceptedSignal(
            game::foundation::MonetizationAcceptedSignalSources::TimeTravel));
        break;
      case 1:
        BuyAll(0.5f);
        break;
      case 2:
        BuyAll(1.0f);
        break;
      default:
        while (!core_.CompletedQuests().empty()) ClaimOldest();
        notes->done = true;
    }
  }

  void Click(const std::string& id) { bus_.Fire(game::foundation::OnButtonViewClickSignal{id}); }

  void BuyUntil(const std::string& id, int count) {
    for (int i = 0; i < 1000 && Placed(id) < count; ++i) Click(id);
  }
  int Placed(const std::string& id) {
    const auto* block = data_.CurrentModelProgress().GetBlockProgressData(id);
    return block ? block->GetBlockIndexes().currentBlockIndex : -1;
  }
  // The first unfinished block type, detail by detail, until the model's built share reaches `share`.
  void BuyAll(float share) {
    auto& progress = data_.CurrentModelProgress();
    for (int i = 0; i < 2000 && data_.GetCurrentProgress("House") < share; ++i) {
      for (const auto& entry : *progress.allLevelBlockProgress) {
        if (entry.GetBlockIndexes().IsFinished()) continue;
        Click(entry.Id());
        break;
      }
    }
  }
  // What the quest popup does: the crystals of the oldest completed quest, then the queue moves on.
  void ClaimOldest() {
    const auto& completed = core_.CompletedQuests();
    notes->claimed.push_back(completed.back()->QuestNumber);
    profile_.TryUpdateWallet(game::common::CustomCurrencies::RUBY, completed.back()->Reward);
    core_.HandleCompletedQuest();
  }

  game::gameplay::GameController& game_;
  game::gameplay::DataController& data_;
  game::common::BaseUserProfileModel& profile_;
  platform::di::SignalBus& bus_;
  game::quests::QuestsSystemCore& core_;
  game::economy::EconomyController& economy_;
  game::economy::MinerBoostModel& boost_;
  std::optional<platform::tasks::Task<void>> starting_;
  int step_ = 0;
};

class DriverInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& c) override { c.BindInterfacesTo<ChainDriver>().AsSingle().NonLazy(); }
};

// "start <n>" / "complete <n>" of the product network's file, in order.
std::vector<std::string> QuestReports(const fs::path& file) {
  std::vector<std::string> reports;
  for (const json& event : testsupport::JsonObjects(file)) {
    const std::string name = event.value("name", "");
    if (name != "game_quest_start" && name != "game_quest_complete") continue;
    std::string number = "?";
    for (const json& p : event["params"])
      if (p.value("key", "") == "quest_number") number = p["value"].dump();
    reports.push_back((name == "game_quest_start" ? "start " : "complete ") + number);
  }
  return reports;
}

std::vector<std::string> SavedKinds(const json& list) {
  std::vector<std::string> kinds;
  for (const json& quest : list["$values"]) kinds.push_back(quest.value("$type", ""));
  return kinds;
}

TEST(QuestChainGame, TheFirstChainIsDoneOverTwoLaunchesWithItsQueuesKept) {
  testsupport::TempDir dir;
  platform::log::LogCapture log;
  app::Options options;
  options.headless = true;
  options.dataDir = (dir.Path() / "data").string();
  options.seconds = 20.0;
  testsupport::SeedConfirmedConsent(dir.Path() / "data");
  const fs::path saves = dir.Path() / "data" / "Saves";
  const fs::path product = dir.Path() / "data" / "analytics" / "product.jsonl";
  auto run = [&](int launch, LaunchNotes& notes) {
    ChainDriver::notes = &notes;
    ChainDriver::launch = launch;
    app::SceneCatalog catalog = app::GameCatalog();
    catalog.AddToScene(app::SceneCatalog::kGame, [](platform::engine::SceneSetup& s) {
      s.context.AddInstaller(std::make_unique<DriverInstaller>());
    });
    const app::RunResult result = app::RunProgram(options, catalog);
    ChainDriver::notes = nullptr;
    return result;
  };

  LaunchNotes first;
  const app::RunResult one = run(1, first);
  ASSERT_EQ(one.exitCode, 0) << one.error;
  ASSERT_TRUE(first.done);
  EXPECT_EQ(first.currentAtStart, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(first.completedAtStart.empty());
  EXPECT_EQ(first.told, 3);
  EXPECT_EQ(first.claimed, std::vector<int>{1});
  EXPECT_EQ(QuestReports(product), (std::vector<std::string>{"start 1", "complete 1", "start 2", "complete 2",
                                                             "start 3", "complete 3", "start 4"}));

  // The save between the launches: the chain's last three, and quests 3 and 2 waiting for their claim.
  const std::string k = "Game.Quests.QuestsImplementation.";
  const std::string m = ", MorvellBuilder";
  json player = ReadJson(saves / "PlayerData.sav");
  ASSERT_TRUE(player.is_object());
  EXPECT_EQ(SavedKinds(player["questsData"]["currentQuests"]),
            (std::vector<std::string>{k + "FinishModel.FinishModelQuest" + m, k + "BuildModel.BuildModelQuest" + m,
                                      k + "AdsQuests.AdsQuest" + m}));
  EXPECT_EQ(SavedKinds(player["questsData"]["completedQuests"]),
            (std::vector<std::string>{k + "BoostMiner.BoostMinerQuest" + m, k + "BuildDetails.BuildDetailsQuest" + m}));
  EXPECT_EQ(player["questsData"]["completedQuests"]["$values"][1].value("detailStringId", ""), "Walls");
  EXPECT_EQ(player["questsData"]["completedQuests"]["$values"][1].value("CurrentPoints", -1), 30);

  LaunchNotes second;
  const app::RunResult two = run(2, second);
  ASSERT_EQ(two.exitCode, 0) << two.error;
  ASSERT_TRUE(second.done);
  EXPECT_EQ(second.currentAtStart, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(second.completedAtStart, (std::vector<int>{2, 3}));
  EXPECT_EQ(second.told, 3);
  EXPECT_EQ(second.claimed, (std::vector<int>{2, 3, 4, 5, 6}));
  const std::vector<std::string> reports = QuestReports(product);
  ASSERT_GE(reports.size(), 7u);
  // Quest 4 was current at the launch: the core heard its completion first, so quest 5's start comes
  // before quest 4's completion; its own start is not reported again.
  EXPECT_EQ(std::vector<std::string>(reports.begin() + 7, reports.end()),
            (std::vector<std::string>{"start 5", "complete 4", "complete 5", "start 6", "complete 6"}));

  player = ReadJson(saves / "PlayerData.sav");
  EXPECT_TRUE(player["questsData"]["currentQuests"]["$values"].empty());
  EXPECT_TRUE(player["questsData"]["completedQuests"]["$values"].empty());
  const json wallet = ReadJson(saves / "UserInventory.sav");
  EXPECT_DOUBLE_EQ(wallet["_inventoryItems"].value("ruby", -1.0), 2.0 + 3 + 3 + 5 + 5 + 10)
      << "every reward of \"quests_reward_initial\", claimed";
  EXPECT_EQ(log.Count(platform::log::Level::Error), 0);
}

}  // namespace
