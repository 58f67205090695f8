// The location screen as the player sees it, drawn by the whole game in its 540 x 960 window: the first
// start (the choose-model step: only the first model selectable, the pointer over it), and a player
// further on (a finished model, one in progress at 30 %, the next floor offering itself for crystals, a
// tap on another model telling to finish the current one). The pictures are checked for content where
// the UI dump says the parts are. With MORVELL_SHOTS set to a folder, the screenshots are kept there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "RenderSupport.h"
#include "app/Options.h"
#include "app/Program.h"
#include "app/SceneCatalog.h"
#include "gameplay/DataController.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/di/Lifecycle.h"
#include "platform/render/Image.h"
#include "support/ConsentSeed.h"
#include "support/JsonFiles.h"
#include "support/TestEnvironment.h"
#include "support/UiDump.h"

namespace rendertest {
namespace {

namespace fs = std::filesystem;
using game::gameplay::ModelState;
using nlohmann::json;

const std::string kFloors = "Canvas/LocationScreen/Screen/Shelf/Viewport/Floors/";
// Floors are listed from the top of the shelf: the last (third) one is floor 0.
const std::string kFloor0 = kFloors + "Floor[2]/";
const std::string kFloor1 = kFloors + "Floor[1]/";

// A player further on: the first model finished, the second in progress at 37 of 120 details, the
// tutorial's choose-model step behind them (set as the Game scene starts, before the Ui scene draws).
class FurtherOn : public platform::di::IInitializable {
 public:
  using Deps = platform::di::Deps<game::gameplay::DataController&>;
  explicit FurtherOn(game::gameplay::DataController& data) : data_(data) {}
  void Initialize() override {
    auto& player = data_.PlayerData();
    player.tutorialData.IsChooseModelTutorialDone = true;
    player.tutorialData.IsTapButtonTutorialDone = true;
    player.tutorialData.IsTapScreenTutorialDone = true;
    player.tutorialData.IsHoldButtonTutorialDone = true;
    data_.FindModelProgress("House")->state = ModelState::Finished;
    auto& tree = *data_.FindModelProgress("Tree");
    tree.state = ModelState::InProgress;
    game::gameplay::CurrentLevelBlockProgress block;
    block.SetId("Trunk");
    block.SetBlockIndexes({120, 37});
    tree.allLevelBlockProgress = std::deque<game::gameplay::CurrentLevelBlockProgress>{block};
    tree.currentLevelBlocksCount = 37;
  }

 private:
  game::gameplay::DataController& data_;
};

class FurtherOnInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& c) override { c.BindInterfacesTo<FurtherOn>().AsSingle().NonLazy(); }
};

struct GameRun {
  std::map<std::string, platform::render::Image> shots;
  json ui;  // the dump of the last "dumpUi" step
};

// Runs the game with a window and `steps` (a script; "screenshot" names are files in the run's folder).
GameRun RunGame(const json& steps, bool furtherOn) {
  testsupport::TempDir dir;
  const fs::path data = dir.Path() / "data";
  testsupport::SeedConfirmedConsent(data);
  json script = json::array();
  for (json step : steps) {
    if (step.contains("screenshot")) step["screenshot"] = (dir.Path() / step["screenshot"].get<std::string>()).string();
    if (step.contains("dumpUi")) step["dumpUi"] = (dir.Path() / "ui.json").string();
    script.push_back(step);
  }
  script.push_back({{"quit", true}});
  std::ofstream(dir.Path() / "script.json") << script.dump();

  app::Options options;
  options.dataDir = data.string();
  options.script = (dir.Path() / "script.json").string();
  options.windowWidth = 540;
  options.windowHeight = 960;
  app::SceneCatalog catalog = app::GameCatalog();
  if (furtherOn)
    catalog.AddToScene(app::SceneCatalog::kGame, [](platform::engine::SceneSetup& s) {
      s.context.AddInstaller(std::make_unique<FurtherOnInstaller>());
    });
  const app::RunResult result = app::RunProgram(options, catalog, DesktopFrontend());
  EXPECT_EQ(result.exitCode, 0) << result.error;

  GameRun run;
  for (const json& step : steps) {
    if (!step.contains("screenshot")) continue;
    const std::string name = step["screenshot"].get<std::string>();
    const platform::render::Image shot = LoadShot(dir.Path() / name);
    if (shot.Empty()) continue;
    KeepShot(shot, name);
    run.shots[name] = shot;
  }
  run.ui = testsupport::ReadJson(dir.Path() / "ui.json");
  return run;
}

// The dump's node at `path`, or null.
const json* Find(const GameRun& run, const std::string& path) { return testsupport::FindNode(run.ui, path); }

struct Box {
  int x = 0, y = 0, w = 0, h = 0;  // screen pixels, origin bottom-left
};
std::optional<Box> RectOf(const GameRun& run, const std::string& path) {
  const json* node = Find(run, path);
  if (!node) return std::nullopt;
  const json& r = (*node)["rect"];
  return Box{r["x"].get<int>(), r["y"].get<int>(), r["width"].get<int>(), r["height"].get<int>()};
}

// Pixels of the box that satisfy `test`, as a share of the box.
template <class F>
double Share(const platform::render::Image& shot, const Box& b, F test) {
  int hits = 0, all = 0;
  for (int y = std::max(b.y, 0); y < std::min(b.y + b.h, shot.height); ++y)
    for (int x = std::max(b.x, 0); x < std::min(b.x + b.w, shot.width); ++x) {
      ++all;
      hits += test(Pixel(shot, x, y)) ? 1 : 0;
    }
  return all ? static_cast<double>(hits) / all : 0.0;
}

int Brightness(const Rgba& p) { return (p[0] + p[1] + p[2]) / 3; }
bool Magenta(const Rgba& p) { return p[0] > 240 && p[1] < 20 && p[2] > 240; }
bool Yellowish(const Rgba& p) { return p[0] > 200 && p[1] > 120 && p[2] < 90; }
bool Greenish(const Rgba& p) { return p[1] > 150 && p[1] > p[0] + 40 && p[1] > p[2] + 40; }
bool Purplish(const Rgba& p) { return p[2] > 180 && p[0] > 100 && p[1] < 140; }

bool HasDisplay() { return std::getenv("DISPLAY") != nullptr; }

TEST(LocationRender, TheFirstStartShowsTheShelfWithOnlyTheFirstModelToChoose) {
  if (!HasDisplay()) GTEST_SKIP() << "no display: run the render tests under xvfb-run";
  const GameRun run =
      RunGame(json::parse(R"([{"wait": 4.0}, {"screenshot": "location-first.png"}, {"dumpUi": 1}])"), false);
  ASSERT_TRUE(run.shots.count("location-first.png"));
  const auto& shot = run.shots.at("location-first.png");
  ASSERT_EQ(shot.width, 540);
  EXPECT_EQ(Share(shot, {0, 0, shot.width, shot.height}, Magenta), 0.0) << "every sprite is in the content";

  const auto ribbon = RectOf(run, "Canvas/LocationScreen/Screen/ChooseModel");
  const auto pointer = RectOf(run, kFloor0 + "Model/Pointer");
  const auto house = RectOf(run, kFloor0 + "Model/Box");
  const auto tree = RectOf(run, kFloor0 + "Model[1]/Box");
  const auto lockedShelf = RectOf(run, kFloor1 + "Shelf");
  const auto openShelf = RectOf(run, kFloor0 + "Shelf");
  ASSERT_TRUE(ribbon && pointer && house && tree && lockedShelf && openShelf);
  EXPECT_GT(Share(shot, *ribbon, Purplish), 0.4) << "the \"Choose a model\" ribbon";
  EXPECT_GT(Share(shot, *pointer, Yellowish), 0.2) << "the pointer over the first model";
  // The first model's box is light, the next one's is dimmed by its lock.
  EXPECT_GT(Share(shot, *house, [](const Rgba& p) { return Brightness(p) > 200; }), 0.5);
  EXPECT_LT(Share(shot, *tree, [](const Rgba& p) { return Brightness(p) > 200; }), 0.2);
  // A closed floor is darker than the open one (sampled in the back wall, above the models).
  const auto wall = [](const Box& b) { return Box{b.x + 20, b.y + b.h - 40, 40, 20}; };
  EXPECT_LT(Brightness(Pixel(shot, wall(*lockedShelf).x, wall(*lockedShelf).y)) + 40,
            Brightness(Pixel(shot, wall(*openShelf).x, wall(*openShelf).y)));
  const json* name = Find(run, kFloor0 + "Model/Name");
  ASSERT_NE(name, nullptr);
  EXPECT_NE(name->value("text", "").find("House"), std::string::npos);
  const json* back = Find(run, "Canvas/LocationScreen/Screen/BackToModel");
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->value("interactable", true)) << "no model to go back to yet";
}

TEST(LocationRender, FurtherOnTheShelfShowsFinishedAndStartedModelsAndTheNextFloorsPrice) {
  if (!HasDisplay()) GTEST_SKIP() << "no display: run the render tests under xvfb-run";
  const GameRun run = RunGame(json::parse(R"([{"wait": 4.0}, {"screenshot": "location-progress.png"}, {"dumpUi": 1},
      {"tap": "Canvas/LocationScreen/Screen/Shelf/Viewport/Floors/Floor[2]/Model[2]"}, {"wait": 0.45},
      {"screenshot": "location-hint.png"}])"),
                              true);
  ASSERT_TRUE(run.shots.count("location-progress.png") && run.shots.count("location-hint.png"));
  const auto& shot = run.shots.at("location-progress.png");
  EXPECT_EQ(Share(shot, {0, 0, shot.width, shot.height}, Magenta), 0.0);

  // The finished model shows its colourful picture.
  const auto finished = RectOf(run, kFloor0 + "Model/FinishModel");
  ASSERT_TRUE(finished);
  std::set<int> colours;
  for (int y = finished->y; y < finished->y + finished->h; y += 3)
    for (int x = finished->x; x < finished->x + finished->w; x += 3) {
      const Rgba p = Pixel(shot, x, y);
      colours.insert((p[0] / 48) * 100 + (p[1] / 48) * 10 + p[2] / 48);
    }
  EXPECT_GT(colours.size(), 20u) << "the finished picture";
  // The model in progress: its bar and "30%".
  const json* percent = Find(run, kFloor0 + "Model[1]/Progress/Percent/Text");
  ASSERT_NE(percent, nullptr);
  EXPECT_NE(percent->value("text", "").find("30%"), std::string::npos);
  const auto bar = RectOf(run, kFloor0 + "Model[1]/Progress");
  ASSERT_TRUE(bar);
  EXPECT_GT(Share(shot, {bar->x, bar->y, bar->w / 4, bar->h}, Greenish), 0.3) << "the bar's green fill";
  EXPECT_LT(Share(shot, {bar->x + bar->w * 3 / 4, bar->y, bar->w / 4, bar->h}, Greenish), 0.1) << "70 % left";
  // The next floor offers itself: a green button with the price.
  const auto unlock = RectOf(run, kFloor1 + "Unlock/Button");
  ASSERT_TRUE(unlock);
  EXPECT_GT(Share(shot, *unlock, Greenish), 0.4);
  const json* price = Find(run, kFloor1 + "Unlock/Button/Price/Text");
  ASSERT_NE(price, nullptr);
  EXPECT_NE(price->value("text", "").find("25"), std::string::npos);
  const json* upper = Find(run, kFloors + "Floor/Unlock");
  ASSERT_NE(upper, nullptr);
  EXPECT_FALSE(upper->value("active", true)) << "only the floor above the current one";
  const json* back = Find(run, "Canvas/LocationScreen/Screen/BackToModel");
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->value("interactable", false));

  // Tapping the third model while the second is in progress: a dark box in the middle says so.
  const auto& hint = run.shots.at("location-hint.png");
  const Box middle{hint.width / 2 - 120, hint.height / 2 - 20, 240, 40};
  EXPECT_GT(Share(hint, middle, [](const Rgba& p) { return Brightness(p) < 90; }), 0.4) << "the help box";
  EXPECT_LT(Share(shot, middle, [](const Rgba& p) { return Brightness(p) < 90; }), 0.3) << "not there before";
}

}  // namespace
}  // namespace rendertest
