// The library modules' demo scenes as the program runs them (GameCatalog, --scene, a script), headless
// and in-process, each over a fresh data folder: buying and rewarding in the shop, swiping its pages,
// dragging the body of the input demo, rating in the rate-us demo.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/SceneCatalog.h"
#include "common_modules/demo/InputDemo.h"
#include "platform/core/UrlOpener.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
namespace engine = platform::engine;
using nlohmann::json;

// A missing or malformed save does not throw here: an unopened file gives empty text, and with
// exceptions turned off the parser returns a discarded value. A caller's is_object() check is what
// turns that into a test failure.
json ReadSave(const fs::path& data, const std::string& record) {
  std::ifstream in(data / "Saves" / (record + ".sav"));
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str(), nullptr, false);
}

// gtest builds a new fixture for each test, so folder, catalog and options start fresh. Several
// Run calls inside one test share them, and a later run sees the saves of an earlier one.
class LibraryDemosTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  app::SceneCatalog catalog = app::GameCatalog();
  app::Options options;

  LibraryDemosTest() {
    options.headless = true;
    options.dataDir = (dir.Path() / "data").string();
    // The list of opened pages is static and outlives a fixture; without clearing it, pages opened
    // by an earlier test in the same process would count in this one.
    platform::core::UrlOpener::ClearOpened();
  }
  // Rewrites the same script file on each call. The temporary stream closes at the end of its
  // statement, so the text is on disk before RunProgram reads it.
  app::RunResult Run(const std::string& scene, const std::string& script) {
    const fs::path file = dir.Path() / "script.json";
    std::ofstream(file) << script;
    options.script = file.string();
    options.scene = scene;
    return app::RunProgram(options, catalog);
  }
  fs::path Data() const { return dir.Path() / "data"; }
};

TEST_F(LibraryDemosTest, ShopBuysForCoinsUnlocksByAnAdAndSwipesItsPages) {
  const std::string cells = "ShopCanvas/ShopView/Panel/Pager/Viewport/Content/";
  // The raw string is closed and reopened around the cells prefix. An index in a path counts
  // same-named siblings from zero, and the first goes without one, so ShopCell[1] is the second
  // cell. The price is 150 and 50 coins remain, so the two Add taps must have brought the wallet
  // to 200.
  const app::RunResult result = Run("shop-demo", R"([
    {"waitFor": "ShopCanvas/ShopView/Panel/Pager"},
    {"expectText": {"path": "ShopCanvas/ShopView/NameCard/State", "contains": "Equipped"}},
    {"tap": "ShopCanvas/Hud/Coins/Add"},
    {"tap": "ShopCanvas/Hud/Coins/Add"},
    {"tap": ")" + cells + R"(ShopPage/ShopCell[1]"},
    {"expectText": {"path": "ShopCanvas/ShopView/NameCard/State", "contains": "150 coins"}},
    {"tap": "ShopCanvas/ShopView/Unlock"},
    {"expectText": {"path": "ShopCanvas/ShopView/NameCard/Name", "contains": "TRAIN"}},
    {"expectText": {"path": "ShopCanvas/ShopView/NameCard/State", "contains": "Equipped"}},
    {"expectText": {"path": "ShopCanvas/Hud/Coins/Count", "contains": "50"}},
    {"swipe": {"from": [450, 330], "to": [90, 330], "seconds": 0.3}},
    {"wait": 1.0},
    {"expectText": {"path": "ShopCanvas/ShopView/Panel/Kind/Text", "contains": "WATCH AN AD"}},
    {"tap": ")" + cells + R"(ShopPage[1]/ShopCell"},
    {"tap": "ShopCanvas/ShopView/Unlock"},
    {"waitFor": "ShopCanvas/Hud/AdOverlay"},
    {"wait": 2.0},
    {"expectText": {"path": "ShopCanvas/ShopView/NameCard/Name", "contains": "SAILBOAT"}},
    {"expectText": {"path": "ShopCanvas/ShopView/NameCard/State", "contains": "Equipped"}}
  ])");
  // The expectText steps are checked through this code: a failed step ends the run with a nonzero
  // exit code and its error line.
  ASSERT_EQ(result.exitCode, 0) << result.error;
  const json inventory = ReadSave(Data(), "UserInventory");
  ASSERT_TRUE(inventory.is_object());
  EXPECT_TRUE(inventory["_inventoryItems"].contains("train"));
  EXPECT_TRUE(inventory["_inventoryItems"].contains("sailboat"));
  // The script's "contains 50" would also accept 150 or 250; this pins the exact balance, and the
  // default of -1 makes a missing entry fail.
  EXPECT_EQ(inventory["_inventoryItems"].value("coins", -1.0), 50.0);
  const json user = ReadSave(Data(), "UserData");
  ASSERT_TRUE(user.is_object());
  // The train was equipped first, so this also shows that the later unlock replaced it in the same
  // slot.
  EXPECT_EQ(user["EquippedItemIds"].value("vehicles", ""), "sailboat");
}

TEST_F(LibraryDemosTest, ShopRefusesWhatTheWalletCannotPayAndADeclinedAd) {
  const std::string cells = "ShopCanvas/ShopView/Panel/Pager/Viewport/Content/";
  // No coins are added here, so the cell must still show its price after the Unlock tap. The
  // closing tap on Buildings shows that the shop still responds after the skipped ad.
  const app::RunResult result = Run("shop-demo", R"([
    {"waitFor": "ShopCanvas/ShopView/Panel/Pager"},
    {"tap": ")" + cells + R"(ShopPage/ShopCell[1]"},
    {"tap": "ShopCanvas/ShopView/Unlock"},
    {"expectText": {"path": "ShopCanvas/ShopView/NameCard/State", "contains": "150 coins"}},
    {"tap": "ShopCanvas/Hud/AdMode"},
    {"expectText": {"path": "ShopCanvas/Hud/AdMode/Label/Text", "contains": "SKIPPED"}},
    {"tap": "ShopCanvas/ShopView/Random"},
    {"wait": 2.0},
    {"tap": "ShopCanvas/ShopView/Buildings"},
    {"expectText": {"path": "ShopCanvas/ShopView/NameCard/Name", "contains": "HOUSE"}}
  ])");
  ASSERT_EQ(result.exitCode, 0) << result.error;
  const json inventory = ReadSave(Data(), "UserInventory");
  // The save has to exist even though nothing was bought, or the two absence checks below would
  // have nothing to examine.
  ASSERT_TRUE(inventory.is_object());
  EXPECT_FALSE(inventory["_inventoryItems"].contains("train"));
  EXPECT_FALSE(inventory["_inventoryItems"].contains("sailboat"));
}

// Where the demo's body was when the run ended.
struct BodyNotes {
  glm::vec3 start{0.0f};
  glm::vec3 end{0.0f};
  // Tells a body that ended at the origin from one that was never found, since both would leave
  // zeros.
  bool seen = false;
};

// Writes into notes owned by the test, because the component itself is gone with its scene by the
// time RunProgram returns.
class BodyProbe : public engine::Component {
 public:
  explicit BodyProbe(BodyNotes& notes) : notes_(notes) {}

 protected:
  void Start() override {
    if (engine::GameObject* body = engine::FindGameObject("Body")) notes_.start = body->GetTransform().Position();
  }
  // The quit callback comes before the scene's objects are destroyed, so the body can still be
  // found here.
  void OnApplicationQuit() override {
    if (engine::GameObject* body = engine::FindGameObject("Body")) {
      notes_.end = body->GetTransform().Position();
      notes_.seen = true;
    }
  }

 private:
  BodyNotes& notes_;
};

TEST_F(LibraryDemosTest, InputDemosMoveTheBodyAndADragSteersIt) {
  struct Case {
    const char* scene;
    bool mouse;
    const char* script;
    bool steered;  // the script's drag turned it toward +x
  };
  const Case cases[] = {
      {"input-demo", false, R"([{"wait": 0.5}, {"swipe": {"from": [200, 400], "to": [420, 400], "seconds": 0.4}},
                                {"wait": 1.5}])",
       true},
      // Script gestures are touches; the mouse variant only hears the mouse, so it keeps going ahead.
      {"input-demo-mouse", true, R"([{"wait": 0.5}, {"swipe": {"from": [200, 400], "to": [420, 400], "seconds": 0.4}},
                                      {"wait": 1.5}])",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    BodyNotes notes;
    // A name of its own keeps the probed variant apart from the demo scene already in the catalog.
    const std::string probed = std::string(c.scene) + "-probed";
    // The builder holds a reference to this pass's notes, so a probed scene may only be run within
    // the same pass of the loop.
    catalog.AddDemoScene(probed, [&notes, mouse = c.mouse](engine::SceneSetup& s) {
      game::common_modules::demo::InputDemo::Build(s, mouse);
      engine::GameObject::Create("BodyProbe").AddComponent<BodyProbe>(notes);
    });
    const app::RunResult result = Run(probed, c.script);
    ASSERT_EQ(result.exitCode, 0) << result.error;
    // Checked before the distances, which would otherwise be computed from positions never
    // recorded.
    ASSERT_TRUE(notes.seen);
    EXPECT_GT(notes.end.z - notes.start.z, 1.0f) << "it pushes forward from the start";
    if (c.steered)
      EXPECT_GT(notes.end.x - notes.start.x, 1.0f) << "the drag to the right steered it";
    else
      EXPECT_NEAR(notes.end.x, notes.start.x, 1e-3f);
  }
  // The demo scenes themselves start and end cleanly.
  for (const char* scene : {"input-demo", "input-demo-mouse"}) {
    const app::RunResult result = Run(scene, R"([{"wait": 1.0}])");
    EXPECT_EQ(result.exitCode, 0) << scene << ": " << result.error;
  }
}

TEST_F(LibraryDemosTest, RateUsOpensFromTheThresholdAndFourStarsRateForGood) {
  // The level equals the number of LevelUp taps. ShowRate at level 2 must open nothing, or the
  // popup would lie over the third tap and "Level 3" would not appear. At level 3 it opens the
  // popup, where Star[3] is the fourth star. After rating, ShowRate is tapped again and must stay
  // without effect.
  const app::RunResult result = Run("rateus-demo", R"([
    {"waitFor": "RateCanvas/Buttons/LevelUp"},
    {"tap": "RateCanvas/Buttons/LevelUp"},
    {"tap": "RateCanvas/Buttons/LevelUp"},
    {"tap": "RateCanvas/Buttons/ShowRate"},
    {"wait": 0.3},
    {"tap": "RateCanvas/Buttons/LevelUp"},
    {"expectText": {"path": "RateCanvas/Level/Text", "contains": "Level 3"}},
    {"tap": "RateCanvas/Buttons/ShowRate"},
    {"waitFor": "RatePopupCanvas/Popup/Panel/Stars/Star[3]"},
    {"wait": 0.3},
    {"tap": "RatePopupCanvas/Popup/Panel/Stars/Star[3]"},
    {"tap": "RatePopupCanvas/Popup/Panel/Rate"},
    {"tap": "RateCanvas/Buttons/ShowRate"},
    {"wait": 0.3},
    {"tap": "RateCanvas/Buttons/LevelUp"}
  ])");
  ASSERT_EQ(result.exitCode, 0) << result.error;
  // Comparing the whole list demands exactly one opened page, so a second opening after the rating
  // would fail too.
  EXPECT_EQ(platform::core::UrlOpener::Opened(),
            std::vector<std::string>{"https://store.example.com/apps/morvell-builder"});
  const json rate = ReadSave(Data(), "RateUsData");
  ASSERT_TRUE(rate.is_object());
  EXPECT_EQ(rate.value("wasRated", false), true);
  const json user = ReadSave(Data(), "UserData");
  EXPECT_EQ(user.value("Level", -1), 4) << "the last tap reached the screen: no popup was left over it";
}

}  // namespace
