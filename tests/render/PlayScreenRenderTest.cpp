// The play screen as the player sees it, in the whole game with its window (in-process, the game's
// scene catalogue): the model in the middle, the HUD's counters at the top, the row of build buttons
// with their pictures at the bottom; a script taps and holds a button and the screen follows.
// Screenshots go to $MORVELL_SHOTS when set (to look at them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "RenderSupport.h"
#include "app/Program.h"
#include "app/SceneCatalog.h"
#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "foundation/Signals.h"
#include "gameplay/DataController.h"
#include "gameplay/data/ModelProgressData.h"
#include "gameplay/level/GameController.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Image.h"
#include "support/ConsentSeed.h"
#include "support/JsonFiles.h"
#include "support/TestEnvironment.h"
#include "support/UiDump.h"

namespace rendertest {
namespace {

namespace fs = std::filesystem;
namespace engine = platform::engine;
using nlohmann::json;
using testsupport::TextOf;

// The pixel at (x, y) from the bottom left, a point outside the picture taken at its edge.
Rgba PixelAt(const platform::render::Image& image, float x, float y) {
  return Pixel(image, std::clamp(static_cast<int>(x), 0, image.width - 1),
               std::clamp(static_cast<int>(y), 0, image.height - 1));
}
const json* Find(const json& dump, const std::string& path) { return testsupport::FindNode(dump, path); }

constexpr const char* kHouse = "Canvas/LocationScreen/Screen/Shelf/Viewport/Floors/Floor[2]/Model";
constexpr const char* kRow = "Canvas/Views/GameScreenWindow/List/Viewport/Content";

// The tutorial's tap and screen-tap steps: three bought details (a detail costs 1 and needs more than
// 1 coin: a second of income each), three taps on the scene.
void FollowTapHints(json& script, const std::string& button) {
  for (int i = 0; i < 3; ++i) {
    script.push_back({{"tap", button}});
    script.push_back({{"wait", 1.2}});
  }
  script.push_back({{"waitFor", "Canvas/Views/GameScreenWindow/TapScreenTutorial"}});
  script.push_back({{"wait", 0.5}});
}
void TapTheScene(json& script) {
  for (int i = 0; i < 3; ++i) script.push_back({{"tapAt", {270, 560}}});
}

class PlayScreenRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testsupport::SeedConfirmedConsent(dir.Path() / "data");
  }

  // Plays `steps` after the first start's choice: the first model tapped on the location screen.
  app::RunResult Run(const json& steps) {
    json script = json::array({
        {{"waitFor", kHouse}, {"timeout", 30}},
        {{"wait", 1.0}},  // the loading screen fades
        {{"tap", kHouse}},
    });
    for (const json& step : steps) script.push_back(step);
    const fs::path file = dir.Path() / "script.json";
    std::ofstream(file) << script.dump(2);
    app::Options options;
    options.dataDir = (dir.Path() / "data").string();
    options.script = file.string();
    return app::RunProgram(options, app::GameCatalog(), DesktopFrontend());
  }
  platform::render::Image Shot(const std::string& name) { return LoadShot(ShotFolder(dir.Path()) / (name + ".png")); }
  json Dump(const std::string& name) { return testsupport::ReadJson(ShotFolder(dir.Path()) / (name + ".json")); }

  testsupport::TempDir dir;
};


TEST_F(PlayScreenRenderTest, TheModelTheHudAndTheButtonsWithTheirPicturesShow) {
  const std::string shots = ShotFolder(dir.Path()).string() + "/";
  const std::string first = std::string(kRow) + "/BuildButton/Button";
  json script = json::array({
      {{"waitFor", first}, {"timeout", 30}},
      {{"wait", 1.5}},
      {{"screenshot", shots + "play-start.png"}},
      {{"dumpUi", shots + "play-start.json"}},
  });
  FollowTapHints(script, first);
  TapTheScene(script);
  for (const json& step : json::array({
           {{"wait", 10.0}},  // income for the hold
           {{"hold", first}, {"seconds", 2.5}},
           {{"wait", 1.0}},
           {{"screenshot", shots + "play-built.png"}},
           {{"dumpUi", shots + "play-built.json"}},
           {{"quit", true}},
       }))
    script.push_back(step);
  const app::RunResult result = Run(script);
  ASSERT_EQ(result.exitCode, 0) << result.error;

  const platform::render::Image start = Shot("play-start");
  const platform::render::Image built = Shot("play-built");
  const json startUi = Dump("play-start");
  const json builtUi = Dump("play-built");
  ASSERT_FALSE(startUi.is_discarded());
  ASSERT_EQ(start.width, 540);

  // The HUD: the counters carry text.
  EXPECT_FALSE(TextOf(startUi, "Canvas/Hud/Coins/Count").empty());
  EXPECT_TRUE(TextOf(startUi, "Canvas/Hud/Income/Count").ends_with("/sec"));
  EXPECT_EQ(TextOf(startUi, "Canvas/Hud/LevelupBar/Level"), "LEVEL 1");
  // The row: one card per block type of the model, each with its name and a picture drawn.
  const json* row = Find(startUi, kRow);
  ASSERT_NE(row, nullptr);
  int cards = 0;
  for (const json& card : row->at("children"))
    if (card.value("active", false)) {
      ++cards;
      EXPECT_FALSE(TextOf(startUi, card["path"].get<std::string>() + "/Name").empty());
    }
  EXPECT_EQ(cards, 8) << "the House has eight block types";
  const json* picture = Find(startUi, std::string(kRow) + "/BuildButton/PictureBack/BlockImage");
  ASSERT_NE(picture, nullptr);
  const auto& r = (*picture)["rect"];
  const float px = r["x"].get<float>(), py = r["y"].get<float>(), pw = r["width"].get<float>(),
              ph = r["height"].get<float>();
  EXPECT_GT(ChannelDistance(PixelAt(start, px + pw / 2, py + ph / 2), PixelAt(start, px + 2, py + 2)), 30)
      << "the block type's picture is drawn";

  // The taps and the hold bought details: the first type's count grew, the coins went down and the
  // model stands in the middle of the screen, in front of the sky.
  const std::string count = std::string(kRow) + "/BuildButton/Bar/Count/Text";
  EXPECT_EQ(TextOf(startUi, count), "0/96");
  EXPECT_NE(TextOf(builtUi, count), "0/96");
  EXPECT_NE(TextOf(startUi, "Canvas/Hud/Coins/Count"), TextOf(builtUi, "Canvas/Hud/Coins/Count"));
  int modelPixels = 0;
  for (int y = 440; y < 620; y += 10)
    for (int x = 100; x < 440; x += 10)
      modelPixels += ChannelDistance(PixelAt(built, x, y), PixelAt(start, x, y)) > 40 ? 1 : 0;
  EXPECT_GT(modelPixels, 10) << "the model's first details show in the middle";
}

TEST_F(PlayScreenRenderTest, TheHintsOfTheTutorialShowInTurnAndTheRowScrollsToTheLockedOnes) {
  const std::string shots = ShotFolder(dir.Path()).string() + "/";
  const std::string first = std::string(kRow) + "/BuildButton/Button";
  json script = json::array({
      {{"waitFor", std::string(kRow) + "/BuildButton/ClickTutorial"}, {"timeout", 30}},
      {{"wait", 1.5}},
      {{"screenshot", shots + "play-hint.png"}},
      {{"dumpUi", shots + "play-hint.json"}},
  });
  FollowTapHints(script, first);
  script.push_back({{"screenshot", shots + "play-scene-hint.png"}});
  script.push_back({{"dumpUi", shots + "play-scene-hint.json"}});
  TapTheScene(script);
  for (const json& step : json::array({
           {{"waitFor", std::string(kRow) + "/BuildButton/HoldTutorial"}},
           {{"wait", 0.5}},
           {{"screenshot", shots + "play-hold-hint.png"}},
           {{"dumpUi", shots + "play-hold-hint.json"}},
           {{"hold", first}, {"seconds", 2.5}},  // the row scrolls again once the hints are done
           {{"wait", 0.5}},
           {{"swipe", {{"from", {480, 110}}, {"to", {60, 110}}, {"seconds", 0.4}}}},
           {{"wait", 1.5}},
           {{"screenshot", shots + "play-locked.png"}},
           {{"dumpUi", shots + "play-locked.json"}},
           {{"quit", true}},
       }))
    script.push_back(step);
  const app::RunResult result = Run(script);
  ASSERT_EQ(result.exitCode, 0) << result.error;
  const platform::render::Image hint = Shot("play-hint");
  const json hintUi = Dump("play-hint");
  const json lockedUi = Dump("play-locked");
  ASSERT_FALSE(hintUi.is_discarded());
  // The hand over the first button, drawn.
  const json* hand = Find(hintUi, std::string(kRow) + "/BuildButton/ClickTutorial");
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->value("active", false));
  const auto& r = (*hand)["rect"];
  const Rgba atHand = PixelAt(hint, r["x"].get<float>() + r["width"].get<float>() * 0.55f,
                              r["y"].get<float>() + r["height"].get<float>() * 0.5f);
  EXPECT_GT(ChannelDistance(atHand, Rgba{52, 199, 89, 255}), 30) << "something other than the green button shows there";
  // Then the scene's hint with its caption, then the hold hint on the first button.
  const json sceneUi = Dump("play-scene-hint");
  const json* sceneHint = Find(sceneUi, "Canvas/Views/GameScreenWindow/TapScreenTutorial");
  ASSERT_NE(sceneHint, nullptr);
  EXPECT_TRUE(sceneHint->value("active", false));
  EXPECT_EQ(TextOf(sceneUi, "Canvas/Views/GameScreenWindow/TapScreenTutorial/Caption/Text"), "Tap to earn coins");
  const json holdUi = Dump("play-hold-hint");
  const json* sceneHintAfter = Find(holdUi, "Canvas/Views/GameScreenWindow/TapScreenTutorial");
  EXPECT_TRUE(sceneHintAfter == nullptr || !sceneHintAfter->value("active", true)) << "three scene taps end it";
  const json* holdHint = Find(holdUi, std::string(kRow) + "/BuildButton/HoldTutorial");
  ASSERT_NE(holdHint, nullptr);
  EXPECT_TRUE(holdHint->value("active", false));
  // After the hints the row scrolled: a locked card shows its lock.
  const json* handAfter = Find(lockedUi, std::string(kRow) + "/BuildButton/ClickTutorial");
  ASSERT_NE(handAfter, nullptr);
  EXPECT_FALSE(handAfter->value("active", true));
  const json* walls = Find(lockedUi, std::string(kRow) + "/BuildButton[3]/Required");
  ASSERT_NE(walls, nullptr);
  EXPECT_TRUE(walls->value("active", false)) << "the Walls wait for the Foundation";
  EXPECT_LE((*walls)["rect"]["x"].get<float>() + (*walls)["rect"]["width"].get<float>(), 540.0f)
      << "scrolled into view";
}

}  // namespace
}  // namespace rendertest
