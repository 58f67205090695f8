// The level flow in the game as GameCatalog composes it, run headless and in-process: a service of the
// "Game" scene stands in for the location screen and a held build button. It starts the first floor's
// models one after another and buys every detail through OnButtonViewClickSignal (a few dozen a frame),
// so each model finishes (confetti, "game_complete_level") and finishing the floor opens the next one.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/SceneCatalog.h"
#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "foundation/Signals.h"
#include "gameplay/DataController.h"
#include "gameplay/level/GameController.h"
#include "gameplay/view/GameView.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneManager.h"
#include "support/ConsentSeed.h"
#include "support/JsonFiles.h"
#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
using game::gameplay::ModelState;
using nlohmann::json;
using testsupport::EventNames;
using testsupport::ReadJson;

struct FlowNotes {
  std::vector<std::string> finished;      // models in the order they finished
  std::vector<bool> confettiAtFinish;     // the confetti played at each finish
  std::vector<std::string> floorsOpened;  // FloorUnlocked: "<floor> <text>"
  int placed = 0;                         // BlockPlaced
  int refused = 0;                        // clicks that bought nothing
  bool done = false;
};

// The location screen and a held build button: start a model, then buy the first unfinished type's
// next details, kPerFrame a frame, until the model is finished; then the next model of the list.
class FlowDriver : public platform::di::IInitializable, public platform::di::ITickable {
 public:
  static constexpr int kPerFrame = 40;
  FlowDriver(game::gameplay::GameController& game, game::gameplay::DataController& data,
             game::common::BaseUserProfileModel& profile, platform::di::SignalBus& bus, game::gameplay::GameView& view,
             FlowNotes& notes)
      : game_(game), data_(data), profile_(profile), bus_(bus), view_(view), notes_(notes) {}

  void Initialize() override {
    game_.BlockPlaced().Add([this](std::string, game::gameplay::BlockIndexes) { ++notes_.placed; });
    game_.ModelFinished.Add([this] {
      notes_.finished.push_back(data_.PlayerData().lastLevelId.value_or(""));
      notes_.confettiAtFinish.push_back(view_.confetti->IsPlaying() && view_.uiConfetti->IsPlaying());
    });
    data_.FloorUnlocked.Add(
        [this](int floor, std::string text) { notes_.floorsOpened.push_back(std::to_string(floor) + " " + text); });
    profile_.TryUpdateWallet(game::common::Currencies::COINS, 1e15);
    // The driver chooses the models itself: the location screen's choose-model step (which locks the
    // first floor's other models until the first one is tapped) is behind this player.
    data_.PlayerData().tutorialData.IsChooseModelTutorialDone = true;
  }

  void Tick() override {
    if (notes_.done) return;
    if (!starting_ || !starting_->IsCompleted()) {
      if (!starting_) Next();
      return;
    }
    auto& progress = data_.CurrentModelProgress();
    if (progress.state == ModelState::Finished) {
      starting_.reset();
      return;
    }
    progress.state = ModelState::InProgress;  // as the location screen does once a start is done
    for (int i = 0; i < kPerFrame; ++i) {
      std::string id;
      for (const auto& entry : *progress.allLevelBlockProgress)
        if (!entry.GetBlockIndexes().IsFinished()) {
          id = entry.Id();
          break;
        }
      if (id.empty()) break;
      const int before = notes_.placed;
      bus_.Fire(game::foundation::OnButtonViewClickSignal{id});
      notes_.refused += notes_.placed == before ? 1 : 0;
    }
  }

 private:
  void Next() {
    if (models_.empty()) {
      notes_.done = true;
      return;
    }
    starting_ = game_.StartLevel(models_.front(), true);
    models_.erase(models_.begin());
  }

  game::gameplay::GameController& game_;
  game::gameplay::DataController& data_;
  game::common::BaseUserProfileModel& profile_;
  platform::di::SignalBus& bus_;
  game::gameplay::GameView& view_;
  FlowNotes& notes_;
  std::vector<std::string> models_ = {"House", "Tree", "Car"};
  std::optional<platform::tasks::Task<void>> starting_;
};

class FlowInstaller : public platform::di::Installer {
 public:
  explicit FlowInstaller(FlowNotes& notes) : notes_(notes) {}
  void InstallBindings(platform::di::Container& c) override {
    c.BindInterfacesAndSelfTo<FlowDriver>()
        .FromMethod([this](platform::di::Container& c) {
          return std::make_unique<FlowDriver>(
              c.Resolve<game::gameplay::GameController>(), c.Resolve<game::gameplay::DataController>(),
              c.Resolve<game::common::BaseUserProfileModel>(), c.Resolve<platform::di::SignalBus>(),
              c.Resolve<game::gameplay::GameView>(), notes_);
        })
        .AsSingle()
        .NonLazy();
  }

 private:
  FlowNotes& notes_;
};

TEST(LevelFlowGame, TheFirstFloorIsBuiltThroughTheSignalAndOpensTheNextFloor) {
  testsupport::TempDir dir;
  platform::log::LogCapture log;
  app::Options options;
  options.headless = true;
  options.dataDir = (dir.Path() / "data").string();
  options.seconds = 40.0;
  testsupport::SeedConfirmedConsent(dir.Path() / "data");
  FlowNotes notes;
  app::SceneCatalog catalog = app::GameCatalog();
  catalog.AddToScene(app::SceneCatalog::kGame, [&notes](platform::engine::SceneSetup& s) {
    s.context.AddInstaller(std::make_unique<FlowInstaller>(notes));
  });
  const app::RunResult result = app::RunProgram(options, catalog);
  ASSERT_EQ(result.exitCode, 0) << result.error;

  EXPECT_TRUE(notes.done) << "the three models were built within the run";
  EXPECT_EQ(notes.finished, (std::vector<std::string>{"House", "Tree", "Car"}));
  EXPECT_EQ(notes.confettiAtFinish, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(notes.placed, 446 + 645 + 512);
  EXPECT_EQ(notes.refused, 0);
  EXPECT_EQ(notes.floorsOpened, (std::vector<std::string>{"2 0", "2 0", "2 0"})) << "floor 2's three models, free";

  // The saves hold it: every detail placed, the first floor finished, the second open, the level count.
  const json player = ReadJson(dir.Path() / "data" / "Saves" / "PlayerData.sav");
  ASSERT_TRUE(player.is_object());
  std::map<std::string, int> states;
  for (const json& model : player["allModelProgressData"]["$values"]) {
    states[model.value("modelId", "")] = model.value("state", -1);
    if (model.value("state", -1) != static_cast<int>(ModelState::Finished)) continue;
    for (const json& block : model["allLevelBlockProgress"]["$values"]) {
      const json& indexes = block["BlockIndexes"];
      EXPECT_EQ(indexes.value("currentBlockIndex", -1), indexes.value("allBlockCount", -2)) << block.dump();
    }
  }
  for (const char* id : {"House", "Tree", "Car"}) EXPECT_EQ(states[id], static_cast<int>(ModelState::Finished)) << id;
  for (const char* id : {"Windmill", "Sailboat", "Lighthouse"})
    EXPECT_EQ(states[id], static_cast<int>(ModelState::Unlocked)) << id;
  EXPECT_EQ(states["Castle"], static_cast<int>(ModelState::Locked));
  EXPECT_EQ(player.value("level", -1), 3);

  const std::vector<std::string> product = EventNames(dir.Path() / "data" / "analytics" / "product.jsonl");
  EXPECT_EQ(std::count(product.begin(), product.end(), "game_start_level"), 3);
  EXPECT_EQ(std::count(product.begin(), product.end(), "game_complete_level"), 3);
  EXPECT_EQ(std::count(product.begin(), product.end(), "game_fps_track"), 30);
  EXPECT_FALSE(log.Contains("Out Of Range", platform::log::Level::Error));
}

}  // namespace
