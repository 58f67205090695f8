// The consent in the whole game, headless: a first launch from an empty data folder waits at the
// first-run dialog (in the UI dump), a script confirms it and the game loads; the next launch shows no
// dialog and starts with the stored choices.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/SceneCatalog.h"
#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str(), nullptr, false);
}

// The node of a UI dump at `path`, or null.
const json* NodeAt(const json& node, const std::string& path) {
  if (node.value("path", "") == path) return &node;
  if (node.contains("children"))
    for (const auto& child : node["children"])
      if (const json* found = NodeAt(child, path)) return found;
  return nullptr;
}
const json* Find(const json& dump, const std::string& path) {
  if (!dump.contains("canvases")) return nullptr;
  for (const auto& canvas : dump["canvases"])
    if (const json* found = NodeAt(canvas, path)) return found;
  return nullptr;
}

std::vector<std::string> Events(const fs::path& file) {
  std::vector<std::string> names;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const json event = json::parse(line, nullptr, false);
    if (event.is_object()) names.push_back(event.value("name", ""));
  }
  return names;
}

const std::string kCheckMarks = "GdprCanvas/GdprInterfaceView/Panel/CheckMarks";

class ConsentE2eTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  app::Options options;

  ConsentE2eTest() {
    options.headless = true;
    options.dataDir = Data().string();
  }
  fs::path Data() const { return dir.Path() / "data"; }

  void Run() {
    const app::RunResult result = app::RunProgram(options, app::GameCatalog());
    ASSERT_EQ(result.exitCode, 0) << result.error;
  }
};

TEST_F(ConsentE2eTest, TheFirstLaunchWaitsAtTheDialogUntilAScriptConfirmsItAndTheNextShowsNone) {
  const fs::path dialogDump = dir.Path() / "dialog-ui.json";
  const fs::path script = dir.Path() / "confirm.json";
  std::ofstream(script) << json::array({
      {{"waitFor", kCheckMarks + "/PolicyRow/Toggle"}, {"timeout", 10}},
      {{"wait", 1.0}},
      {{"dumpUi", dialogDump.string()}},
      {{"tap", kCheckMarks + "/AnalyticsRow/Toggle"}},
      {{"tap", kCheckMarks + "/PolicyRow/Toggle"}},
      {{"tap", kCheckMarks + "/Confirm"}},
      {{"waitFor", "Canvas"}, {"timeout", 10}},
      {{"wait", 4.0}},
  });
  options.script = script.string();
  Run();

  const json dialog = ReadJson(dialogDump);
  ASSERT_NE(Find(dialog, "GdprCanvas/GdprInterfaceView"), nullptr) << "the dialog over the loading screen";
  EXPECT_EQ(Find(dialog, "Canvas"), nullptr) << "the game waits for the answer";
  ASSERT_NE(Find(dialog, kCheckMarks + "/Confirm"), nullptr);
  EXPECT_FALSE(Find(dialog, kCheckMarks + "/Confirm")->value("interactable", true)) << "locked until the policy";
  EXPECT_FALSE(Find(dialog, kCheckMarks + "/PolicyRow/Toggle")->value("isOn", true));

  const json preferences = ReadJson(Data() / "preferences.json");
  EXPECT_EQ(preferences.value("AcceptPrivacyPolicy", 0), 1);
  EXPECT_EQ(preferences.value("DialogShown", 0), 1);
  EXPECT_EQ(preferences.value("ShareAdvertisementData", -1), 1);
  EXPECT_EQ(preferences.value("ShareAnalyticsAndSupportData", -1), 0);
  EXPECT_TRUE(fs::exists(Data() / "Saves" / "UaAnalyticsData.sav")) << "the Game scene loaded";
  EXPECT_TRUE(Events(Data() / "analytics" / "product.jsonl").empty()) << "analytics was refused";

  // The next launch: no dialog, the game loads with the stored choices.
  const fs::path exitDump = dir.Path() / "exit-ui.json";
  options.script.clear();
  options.seconds = 3.0;
  options.dumpUi = exitDump.string();
  Run();
  const json after = ReadJson(exitDump);
  EXPECT_EQ(Find(after, "GdprCanvas/GdprInterfaceView"), nullptr);
  EXPECT_NE(Find(after, "Canvas"), nullptr);
}

}  // namespace
