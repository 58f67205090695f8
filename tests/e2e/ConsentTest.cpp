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
#include "support/JsonFiles.h"
#include "support/TestEnvironment.h"
#include "support/UiDump.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::EventNames;
using testsupport::FindNode;
using testsupport::ReadJson;

const std::string kCheckMarks = "GdprCanvas/GdprInterfaceView/Panel/CheckMarks";

class ConsentE2eTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  app::Options options;

  // Unlike the other in-process tests, no consent is seeded, so the first run has to ask. Data()
  // needs `dir`, which is declared first and therefore already built.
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
  // The order matters: the dump is taken before any tap, to show the untouched dialog, and Confirm
  // is tapped only after the policy toggle has unlocked it. "Canvas" can appear only once the
  // dialog is answered. The temporary stream closes at the end of the statement, so the file is
  // complete before the run reads it.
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
  ASSERT_NE(FindNode(dialog, "GdprCanvas/GdprInterfaceView"), nullptr) << "the dialog over the loading screen";
  EXPECT_EQ(FindNode(dialog, "Canvas"), nullptr) << "the game waits for the answer";
  ASSERT_NE(FindNode(dialog, kCheckMarks + "/Confirm"), nullptr);
  // The default is true, so a node without the field fails the check instead of passing as locked.
  EXPECT_FALSE(FindNode(dialog, kCheckMarks + "/Confirm")->value("interactable", true)) << "locked until the policy";
  EXPECT_FALSE(FindNode(dialog, kCheckMarks + "/PolicyRow/Toggle")->value("isOn", true));

  const json preferences = ReadJson(Data() / "preferences.json");
  EXPECT_EQ(preferences.value("AcceptPrivacyPolicy", 0), 1);
  EXPECT_EQ(preferences.value("DialogShown", 0), 1);
  // The script never touches the advertisement choice, so it keeps its initial 1, while the one
  // tap on the analytics row turned that choice to 0. The default -1 tells a missing key from a
  // stored refusal.
  EXPECT_EQ(preferences.value("ShareAdvertisementData", -1), 1);
  EXPECT_EQ(preferences.value("ShareAnalyticsAndSupportData", -1), 0);
  EXPECT_TRUE(fs::exists(Data() / "Saves" / "UaAnalyticsData.sav")) << "the Game scene loaded";
  EXPECT_TRUE(EventNames(Data() / "analytics" / "product.jsonl").empty()) << "analytics was refused";

  // The next launch: no dialog, the game loads with the stored choices.
  const fs::path exitDump = dir.Path() / "exit-ui.json";
  // The same options serve again on the same data folder. The old script has to go, as it would
  // wait for a toggle that no longer appears; `seconds` now ends the run.
  options.script.clear();
  options.seconds = 3.0;
  options.dumpUi = exitDump.string();
  Run();
  const json after = ReadJson(exitDump);
  // The missing dialog alone would prove little, so the next check requires the game's own canvas
  // as well.
  EXPECT_EQ(FindNode(after, "GdprCanvas/GdprInterfaceView"), nullptr);
  EXPECT_NE(FindNode(after, "Canvas"), nullptr);
}

}  // namespace
