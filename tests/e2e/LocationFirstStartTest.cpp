// A player's first start, headless, through UI automation: the location screen opens with only the
// first model to choose, a tap on it loads the model and the tutorial goes on to the tap-button hint.
// The next start loads that model at once, without the screen, and the tutorial resumes there.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/SceneCatalog.h"
#include "foundation/Signals.h"
#include "gameplay/level/GameController.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/Bindings.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Automation.h"
#include "support/ConsentSeed.h"
#include "support/JsonFiles.h"
#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
using game::foundation::TutorialStateEnum;
using nlohmann::json;
using testsupport::ReadJson;

const char* kHouse = "Canvas/LocationScreen/Screen/Shelf/Viewport/Floors/Floor[2]/Model";
const char* kTree = "Canvas/LocationScreen/Screen/Shelf/Viewport/Floors/Floor[2]/Model[1]";

// What the run showed: the tutorial signals with the game time they came at, and whether the location
// screen was up when the start-up loading ended.
struct Notes {
  std::vector<std::string> signals;  // "choose Start", "tapButton Start", ...
  std::vector<double> tapButtonStarts;
  std::vector<double> chooseFinishes;
  std::vector<double> modelShown;  // the level flow's FinishLoading
  int loadingFinished = 0;
  bool shownAtLoadingEnd = false;
};

// Listens to the project's signal bus from the Game scene, so it hears what the Ui scene fires as it
// starts.
class Recorder : public platform::di::IInitializable, public platform::di::IDisposable {
 public:
  using Deps = platform::di::Deps<platform::di::SignalBus&, game::gameplay::GameController&>;
  Recorder(platform::di::SignalBus& bus, game::gameplay::GameController& game) : bus_(bus), game_(game) {}
  static Notes* notes;

  void Initialize() override {
    game_.FinishLoading.Add([] { notes->modelShown.push_back(Now()); });
    tokens_.push_back(bus_.Subscribe<game::foundation::OnChooseModelTutorial>([](const auto& s) {
      Note("choose", s.TutorialState);
      if (s.TutorialState == TutorialStateEnum::Finish) notes->chooseFinishes.push_back(Now());
    }));
    tokens_.push_back(bus_.Subscribe<game::foundation::OnTapButtonTutorial>([](const auto& s) {
      Note("tapButton", s.TutorialState);
      if (s.TutorialState == TutorialStateEnum::Start) notes->tapButtonStarts.push_back(Now());
    }));
    tokens_.push_back(bus_.Subscribe<game::foundation::OnStartLoadingFinished>([] {
      ++notes->loadingFinished;
      const auto* screen = platform::widgets::Automation::Find("Canvas/LocationScreen/Screen");
      notes->shownAtLoadingEnd = screen && screen->ActiveInHierarchy();
    }));
  }
  void Dispose() override {
    for (auto token : tokens_) bus_.TryUnsubscribe(token);
    tokens_.clear();
  }

 private:
  static double Now() { return platform::core::GetClock().TimeSinceStart(); }
  static void Note(const char* name, TutorialStateEnum state) {
    notes->signals.push_back(std::string(name) + (state == TutorialStateEnum::Start ? " Start" : " Finish"));
  }
  platform::di::SignalBus& bus_;
  game::gameplay::GameController& game_;
  std::vector<platform::di::SignalToken> tokens_;
};
Notes* Recorder::notes = nullptr;

class RecorderInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& c) override { c.BindInterfacesTo<Recorder>().AsSingle().NonLazy(); }
};

std::vector<std::string> TutorialSteps(const fs::path& file) {
  std::vector<std::string> steps;
  for (const json& event : testsupport::JsonObjects(file))
    if (event.value("name", "") == "tutorial_complete_step") steps.push_back(event.dump());
  return steps;
}

app::RunResult Play(const fs::path& data, const fs::path& script, Notes& notes) {
  app::Options options;
  options.headless = true;
  options.dataDir = data.string();
  options.script = script.string();
  Recorder::notes = &notes;
  app::SceneCatalog catalog = app::GameCatalog();
  catalog.AddToScene(app::SceneCatalog::kGame, [](platform::engine::SceneSetup& s) {
    s.context.AddInstaller(std::make_unique<RecorderInstaller>());
  });
  return app::RunProgram(options, catalog);
}

TEST(LocationFirstStart, TheFirstModelIsChosenByATapAndTheTutorialGoesOnToTheBuildButton) {
  testsupport::TempDir dir;
  const fs::path data = dir.Path() / "data";
  testsupport::SeedConfirmedConsent(data);
  const fs::path script = dir.Path() / "first.json";
  std::ofstream(script) << json::array(
                               {
                                   {{"waitFor", kHouse}},
                                   {{"wait", 3.0}},  // the loading screen has gone
                                   {{"expectText", {{"path", std::string(kHouse) + "/Name"}, {"contains", "House"}}}},
                                   {{"tap", kTree}},  // locked during the step
                                   {{"wait", 0.5}},
                                   {{"tap", kHouse}},
                                   {{"wait", 3.0}},
                                   {{"dumpUi", (dir.Path() / "ui.json").string()}},
                               })
                               .dump();
  Notes notes;
  platform::log::LogCapture log;
  const app::RunResult result = Play(data, script, notes);
  ASSERT_EQ(result.exitCode, 0) << result.error;

  EXPECT_EQ(notes.loadingFinished, 1);
  EXPECT_TRUE(notes.shownAtLoadingEnd) << "the first start shows the location";
  EXPECT_EQ(notes.signals, (std::vector<std::string>{"choose Start", "choose Finish", "tapButton Start"}));
  ASSERT_EQ(notes.tapButtonStarts.size(), 1u);
  ASSERT_EQ(notes.chooseFinishes.size(), 1u);
  ASSERT_EQ(notes.modelShown.size(), 1u);
  EXPECT_GE(notes.tapButtonStarts[0] - notes.chooseFinishes[0], 0.2 - 1e-3) << "200 ms after the choice";
  EXPECT_GE(notes.tapButtonStarts[0], notes.modelShown[0]) << "and once the model and its buttons are there";
  EXPECT_LT(notes.tapButtonStarts[0] - std::max(notes.chooseFinishes[0] + 0.2, notes.modelShown[0]), 0.05);

  // The screen closed; the save holds the choice.
  const json ui = ReadJson(dir.Path() / "ui.json");
  EXPECT_EQ(ui.dump().find("\"path\":\"Canvas/LocationScreen/Screen/Shelf\""), std::string::npos)
      << "the location screen is hidden (an inactive object is listed without its children)";
  const json player = ReadJson(data / "Saves" / "PlayerData.sav");
  ASSERT_TRUE(player.is_object());
  EXPECT_FALSE(player.value("isFirstStart", true));
  EXPECT_EQ(player.value("lastLevelId", ""), "House");
  EXPECT_TRUE(player["tutorialData"].value("IsChooseModelTutorialDone", false));
  EXPECT_FALSE(player["tutorialData"].value("IsTapButtonTutorialDone", true));
  for (const json& model : player["allModelProgressData"]["$values"]) {
    const std::string id = model.value("modelId", "");
    if (id == "House") {
      EXPECT_EQ(model.value("state", -1), 0) << "InProgress";
    } else if (id == "Tree" || id == "Car") {
      EXPECT_EQ(model.value("state", -1), 3) << id << " Unlocked again";
    }
  }
  const auto steps = TutorialSteps(data / "analytics" / "product.jsonl");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_NE(steps[0].find("model_tap"), std::string::npos);
  EXPECT_EQ(log.Count(platform::log::Level::Error), 0);

  // The next start: the model at once, the screen shut, the tutorial back at the build button.
  Notes again;
  const fs::path second = dir.Path() / "second.json";
  // Simulated time runs on while the model's files are read on a worker: plenty of it.
  std::ofstream(second) << json::array({{{"wait", 20.0}}}).dump();
  const app::RunResult next = Play(data, second, again);
  ASSERT_EQ(next.exitCode, 0) << next.error;
  EXPECT_EQ(again.loadingFinished, 1);
  EXPECT_FALSE(again.shownAtLoadingEnd);
  EXPECT_EQ(again.signals, std::vector<std::string>{"tapButton Start"});
  ASSERT_EQ(again.modelShown.size(), 1u);
  ASSERT_EQ(again.tapButtonStarts.size(), 1u);
  EXPECT_GE(again.tapButtonStarts[0], again.modelShown[0]) << "not before the launch load is done";
}

}  // namespace
