// A new player's first model, played in the real program (a child process, headless) by scripts on
// one data folder that starts empty: the consent dialog answered, the first model chosen on the
// location screen, the tutorial's hints followed (three taps on the hinted button, three taps on the
// scene, a hold), the model built by holds on the build buttons while the income gathers, the locked
// types unlocking on the way, and the next model started from the location screen. Later starts go
// straight to the current model. After each run the HUD of the last UI dump matches the saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/DoubleExtension.h"
#include "support/ChildProcess.h"
#include "support/JsonFiles.h"
#include "support/TestEnvironment.h"
#include "support/UiDump.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kPolicy = "GdprCanvas/GdprInterfaceView/Panel/CheckMarks/PolicyRow/Toggle";
constexpr const char* kConfirm = "GdprCanvas/GdprInterfaceView/Panel/CheckMarks/Confirm";
constexpr const char* kShelf = "Canvas/LocationScreen/Screen/Shelf/Viewport/Floors/";
constexpr const char* kScreen = "Canvas/Views/GameScreenWindow";
constexpr const char* kRow = "Canvas/Views/GameScreenWindow/List/Viewport/Content";
constexpr const char* kCoins = "Canvas/Hud/Coins/Count";

using testsupport::FindNode;

// The text at `path`, or a marker naming the path (so that a failure says what was missing).
std::string TextOf(const json& dump, const std::string& path) {
  return testsupport::TextOf(dump, path, "<no text at " + path + ">");
}
// Whether the object is in the dump and active with all its parents (the dump holds the visible tree,
// with inactive children marked).
bool Shown(const json& dump, const std::string& path) {
  for (std::string at = path;; at = at.substr(0, at.rfind('/'))) {
    const json* node = FindNode(dump, at);
    if (!node || !node->value("active", false)) return false;
    if (at.find('/') == std::string::npos) return true;
  }
}

// One build card of the row as the dump shows it.
struct Card {
  std::string path, name, count;
  bool locked = false, buyable = false;
};
std::vector<Card> Row(const json& dump) {
  std::vector<Card> cards;
  const json* row = FindNode(dump, kRow);
  if (!row) return cards;
  for (const json& child : row->value("children", json::array())) {
    if (!child.value("active", false)) continue;
    Card card;
    card.path = child["path"].get<std::string>();
    card.name = TextOf(dump, card.path + "/Name");
    card.count = TextOf(dump, card.path + "/Bar/Count/Text");
    card.locked = Shown(dump, card.path + "/Required");
    card.buyable = Shown(dump, card.path + "/Button");
    cards.push_back(card);
  }
  return cards;
}
std::vector<std::string> Names(const std::vector<Card>& cards) {
  std::vector<std::string> names;
  for (const Card& c : cards) names.push_back(c.name + " " + c.count + (c.locked ? " locked" : ""));
  return names;
}

class FirstModelPlay : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  fs::path data = dir.Path() / "data";
  int runs = 0;

  // Plays `script` in a headless run on the data folder; the run must end well.
  void Play(json script) {
    const fs::path file = dir.Path() / ("script-" + std::to_string(++runs) + ".json");
    std::ofstream(file) << script.dump(1);
    testsupport::ChildProcess child(MORVELL_PROGRAM, {"--headless", "--data-dir", data.string(), "--script", file.string()},
                                    dir.Path());
    const testsupport::Outcome o = child.Wait();
    ASSERT_EQ(o.exitCode, 0) << "run " << runs << ": " << o.err;
  }
  json Dump(const std::string& name) {
    json dump = testsupport::ReadJson(dir.Path() / (name + ".json"));
    EXPECT_FALSE(dump.is_discarded()) << name;
    return dump;
  }
  std::string DumpFile(const std::string& name) const { return (dir.Path() / (name + ".json")).string(); }
  json Save(const std::string& record) {
    json save = json::parse(testsupport::ReadAll(data / "Saves" / (record + ".sav")), nullptr, false);
    EXPECT_TRUE(save.is_object()) << record;
    return save;
  }
  double SavedCoins() {
    const json inventory = Save("UserInventory");
    return inventory.value("_inventoryItems", json::object()).value("coins", 0.0);
  }
  json Progress(const std::string& model) {
    const json player = Save("PlayerData");
    for (const json& progress : player["allModelProgressData"]["$values"])
      if (progress.value("modelId", "") == model) return progress;
    return json::object();
  }
  // The game paused (ticks stop, so the wallet holds still), the UI dumped and the run ended: the
  // dump's HUD shows the wallet the run saved.
  static json EndWithDump(json script, const std::string& file) {
    script.push_back({{"pause", true}});
    script.push_back({{"dumpUi", file}});
    script.push_back({{"quit", true}});
    return script;
  }
  void ExpectHudMatchesSaves(const std::string& dumpName) {
    const json dump = Dump(dumpName);
    EXPECT_EQ(TextOf(dump, kCoins), game::foundation::DoubleExtension::AbbreviateNumber(SavedCoins())) << dumpName;
    EXPECT_EQ(TextOf(dump, "Canvas/Hud/Crystals/Count"), "0") << dumpName;
    EXPECT_EQ(TextOf(dump, "Canvas/Hud/LevelupBar/Level"),
              "LEVEL " + std::to_string(Save("PlayerData")["economyData"].value("levelupNumber", -1)))
        << dumpName;
  }
};

TEST_F(FirstModelPlay, FromAnEmptyFolderThroughTheFirstModelToTheNext) {
  const std::string first = std::string(kRow) + "/BuildButton";
  const std::string button = first + "/Button";
  const std::string house = std::string(kShelf) + "Floor[2]/Model";
  const std::string tree = std::string(kShelf) + "Floor[2]/Model[1]";

  // The first start: consent, the shelf, the House chosen, the tutorial's three hints, then some
  // building: holds on the first card (the first unfinished type, whose requirements are built), with
  // the income gathering between them.
  json script = json::array({
      {{"waitFor", kPolicy}, {"timeout", 30}},
      {{"tap", kPolicy}},
      {{"tap", kConfirm}},
      {{"waitFor", house}, {"timeout", 30}},
      {{"wait", 1.0}},  // the loading screen fades
      {{"dumpUi", DumpFile("location")}},
      {{"tap", house}},
      {{"waitFor", first + "/ClickTutorial"}, {"timeout", 30}},
      {{"wait", 0.5}},
      {{"dumpUi", DumpFile("list")}},
  });
  for (int i = 0; i < 3; ++i) {  // a detail costs 1 and needs more than 1 coin: a second of income each
    script.push_back({{"tap", button}});
    script.push_back({{"wait", 1.2}});
  }
  script.push_back({{"waitFor", std::string(kScreen) + "/TapScreenTutorial"}, {"timeout", 10}});
  script.push_back({{"dumpUi", DumpFile("before-scene-taps")}});
  for (int i = 0; i < 3; ++i) script.push_back({{"tapAt", {270, 560}}});
  script.push_back({{"dumpUi", DumpFile("after-scene-taps")}});
  script.push_back({{"waitFor", first + "/HoldTutorial"}, {"timeout", 10}});
  script.push_back({{"hold", button}, {"seconds", 2.5}});
  script.push_back({{"wait", 0.5}});
  script.push_back({{"dumpUi", DumpFile("tutorial")}});
  for (int i = 0; i < 6; ++i) {
    script.push_back({{"wait", 20.0}});
    script.push_back({{"hold", button}, {"seconds", 3.0}});
  }
  ASSERT_NO_FATAL_FAILURE(Play(EndWithDump(script, DumpFile("run-1"))));

  const json location = Dump("location");
  EXPECT_TRUE(Shown(location, house));
  EXPECT_TRUE(Row(location).empty()) << "no model before the choice";
  const std::vector<Card> list = Row(Dump("list"));
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Foundation 0/96", "Lawn 0/20", "Path 0/4", "Walls 0/122 locked",
                                                   "Door 0/6 locked", "Windows 0/24 locked", "Roof 0/146 locked",
                                                   "Chimney 0/28 locked"}));
  EXPECT_EQ(TextOf(Dump("list"), first + "[3]/Required/RequiredCount/Text"), "96") << "Walls wait for the foundation";

  const auto coinsOf = [](const json& dump) { return std::stod(TextOf(dump, kCoins)); };
  EXPECT_GE(coinsOf(Dump("after-scene-taps")) - coinsOf(Dump("before-scene-taps")), 2.0) << "scene taps pay";
  const json tutorial = Dump("tutorial");
  for (const std::string& hint : {first + "/ClickTutorial", std::string(kScreen) + "/TapScreenTutorial",
                                 first + "/HoldTutorial"})
    EXPECT_FALSE(Shown(tutorial, hint)) << hint << " ended";
  const json tutorialData = Save("PlayerData")["tutorialData"];
  for (const char* step : {"IsChooseModelTutorialDone", "IsTapButtonTutorialDone", "IsTapScreenTutorialDone",
                           "IsHoldButtonTutorialDone", "IsHoldActionComplete"})
    EXPECT_TRUE(tutorialData.value(step, false)) << step;
  EXPECT_EQ(Progress("House").value("state", -1), 0) << "in progress";
  ExpectHudMatchesSaves("run-1");

  // Later starts: no dialog, no shelf, the House straight into its filled list; each plays a while.
  // The first card stays buyable until every type is finished (they sink behind the others).
  bool finished = false;
  std::vector<std::string> unlocked;
  for (int run = 2; run < 40 && !finished; ++run) {
    const std::string name = "run-" + std::to_string(run);
    ASSERT_NO_FATAL_FAILURE(Play(EndWithDump(json::array({
                                                 {{"waitFor", button}, {"timeout", 30}},
                                                 {{"dumpUi", DumpFile(name + "-start")}},
                                                 {{"wait", 20.0}},
                                                 {{"hold", button}, {"seconds", 3.0}},
                                                 {{"wait", 0.5}},
                                             }),
                                             DumpFile(name))));
    const json start = Dump(name + "-start");
    EXPECT_EQ(FindNode(start, kPolicy), nullptr) << "the consent dialog came again";
    EXPECT_FALSE(Shown(start, "Canvas/LocationScreen/Screen")) << "the shelf came again";
    ExpectHudMatchesSaves(name);
    const json end = Dump(name);
    for (const Card& card : Row(end))
      if (!card.locked && card.name != "Foundation" && card.name != "Lawn" && card.name != "Path" &&
          std::find(unlocked.begin(), unlocked.end(), card.name) == unlocked.end())
        unlocked.push_back(card.name);
    finished = !Shown(end, button);
  }
  ASSERT_TRUE(finished) << "the House was not finished in " << runs << " runs";
  EXPECT_EQ(unlocked.size(), 5u) << "every locked type was unlocked on the way";
  const json houseProgress = Progress("House");
  EXPECT_EQ(houseProgress.value("state", -1), 2) << "finished";
  EXPECT_EQ(houseProgress.value("currentLevelBlocksCount", -1), 446);
  const json done = Dump("run-" + std::to_string(runs));
  for (const Card& card : Row(done)) EXPECT_FALSE(card.buyable) << card.name << " finished";
  EXPECT_TRUE(Shown(done, std::string(kScreen) + "/Arrow")) << "the arrow points at the way to the next model";

  // The next model: the location button, the shelf, the Tree with its own buttons.
  ASSERT_NO_FATAL_FAILURE(Play(EndWithDump(json::array({
                                               {{"waitFor", std::string(kScreen) + "/Arrow"}, {"timeout", 30}},
                                               {{"wait", 3.0}},  // the loading screen fades
                                               {{"tap", std::string(kScreen) + "/LocationButton"}},
                                               {{"waitFor", tree}, {"timeout", 10}},
                                               {{"wait", 0.5}},
                                               {{"tap", tree}},
                                               {{"waitFor", button}, {"timeout", 30}},
                                               {{"wait", 0.5}},
                                           }),
                                           DumpFile("tree"))));
  const json treeDump = Dump("tree");
  EXPECT_EQ(Names(Row(treeDump)),
            (std::vector<std::string>{"Lawn 0/140", "Trunk 0/35 locked", "Branches 0/18 locked", "Leaves 0/229 locked",
                                      "Sunlit 0/186 locked", "Apples 0/29 locked", "Flowers 0/8 locked"}));
  EXPECT_FALSE(Shown(treeDump, std::string(kScreen) + "/Arrow"));
  EXPECT_EQ(Progress("Tree").value("state", -1), 0) << "in progress";
  EXPECT_EQ(Progress("House").value("state", -1), 2);
  EXPECT_EQ(Save("PlayerData").value("lastLevelId", ""), "Tree");
  ExpectHudMatchesSaves("tree");
}

}  // namespace
