// The testers' debug panel on the game's own Game and Ui scenes over the frame's project context: its
// operations as the panel's buttons and fields call them (headless, so no renderer is visible).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "common/CustomCurrencies.h"
#include "common/DataContainer.h"
#include "config/GameRemoteConfig.h"
#include "frame/FrameWorld.h"
#include "frame/GameScenes.h"
#include "gameplay/DataController.h"
#include "gameplay/DebugPanelSettings.h"
#include "gameplay/DebugView.h"
#include "gameplay/input/MobilePlayerInput.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/engine/Bindings.h"
#include "platform/engine/Input.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Resources.h"
#include "services/audio/AudioSetup.h"
#include "services/audio/SoundLibrary.h"

namespace {

namespace engine = platform::engine;
using game::gameplay::BlockIndexes;
using game::gameplay::CurrentLevelBlockProgress;
using game::gameplay::DataController;
using game::gameplay::DebugView;
using platform::core::DateTime;

// The wall clock at a known local time, set before the world starts.
struct LocalClock {
  // The old offset is taken in the initialiser, before the body sets it to 0. With no offset,
  // local time and UTC are the same, so the times expected in labels do not depend on the
  // machine's time zone.
  explicit LocalClock(DateTime local) : savedOffset(platform::core::LocalOffsetMinutes()) {
    platform::core::SetLocalOffsetMinutes(0);
    platform::core::SetClock(std::make_unique<platform::core::Clock>(platform::core::Clock::Mode::Simulated, local));
  }
  // Puts the machine's offset back, so that later tests in the same process do not inherit the 0.
  ~LocalClock() { platform::core::SetLocalOffsetMinutes(savedOffset); }
  int savedOffset;
};

// Starts a whole frame world with the debug flag forced on and the sounds and both scenes
// registered. The scenes are loaded later, by Open() or View(), so a test can change the flag or
// the settings before the panel would be built.
class DebugViewTest : public ::testing::Test {
 protected:
  DebugViewTest() {
    platform::core::AppInfo::SetIsDebug(true);  // whatever the build: a debug build's scenes
    game::services::SoundLibrary::RegisterSoundClips(w.world.GetResources(), testsupport::ContentDir());
    game::services::AudioSetup::RegisterSoundSourceTemplate();
    w.world.Scenes().Register("Game", game::frame::BuildGameScene);
    // Ui is registered as a child of Game, so Game has to be loaded before it, and Open() keeps to
    // that order.
    w.world.Scenes().Register("Ui", game::frame::BuildUiScene, {.parentScene = "Game"});
    w.Start();
  }
  // Takes the override away instead of setting false, so later tests see the build's own value
  // again.
  ~DebugViewTest() override { platform::core::AppInfo::SetIsDebug(std::nullopt); }

  // Loads the Game and Ui scenes; the Ui scene's debug panel, or null.
  DebugView* Open() {
    w.world.Scenes().LoadSceneAsync("Game", engine::LoadSceneMode::Additive);
    // Loading is asynchronous, so frames have to run before the scene can be used. The two waits
    // move the clock by about 0.1 s, and the time shown in a label right after opening is still
    // 9:5:2.
    w.Frames(0.05);
    w.world.Scenes().LoadSceneAsync("Ui", engine::LoadSceneMode::Additive);
    w.Frames(0.05);
    engine::Scene* ui = w.world.Scenes().GetSceneByName("Ui");
    EXPECT_NE(ui, nullptr);
    const auto found = engine::bind::AllInScene<DebugView>(*ui);
    return found.empty() ? nullptr : found.front();
  }
  // For tests that cannot do without the panel: a missing one ends the test with an exception
  // instead of a null dereference.
  DebugView& View() {
    DebugView* view = Open();
    if (!view) throw std::runtime_error("no debug panel");
    return *view;
  }
  template <class T>
  T& Game() {
    // Resolves from the Game scene's own container, so it works only after Open() or View() has
    // loaded that scene. Data() and Wallet() use the project's container instead.
    return w.SceneContext("Game")->GetContainer().Resolve<T>();
  }
  DataController& Data() { return w.Project().Resolve<DataController>(); }
  double Wallet(std::string_view currency) {
    return w.Project().Resolve<game::common::BaseUserProfileModel>().GetCurrencyCount(currency);
  }

  // Declared before the world, because members are built in order and the world has to find the
  // simulated clock already in place.
  LocalClock clock{DateTime(2024, 5, 8, 9, 5, 2, 0, platform::core::DateTimeKind::Utc)};  // local time here
  frametest::FrameWorld w;
};

// Either condition is enough for the panel, and with neither the Ui scene has no DebugView at all.
// The flag and the setting are changed before Open(), since they count when the scene is built.
TEST_F(DebugViewTest, OnlyADebugBuildOrTheSettingHasThePanel) {
  struct Case {
    bool debugBuild, setting, panel;
  };
  for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{false, true, true}}) {
    platform::core::AppInfo::SetIsDebug(c.debugBuild);
    w.world.GetResources().Add<game::gameplay::DebugPanelSettings>(
        "DebugPanelSettings",
        std::make_shared<game::gameplay::DebugPanelSettings>(game::gameplay::DebugPanelSettings{c.setting}));
    EXPECT_EQ(Open() != nullptr, c.panel) << "debug build " << c.debugBuild << ", setting " << c.setting;
    // Unloads in the reverse order of loading, the child before its parent, and runs frames so
    // that the next case loads both scenes anew.
    w.world.Scenes().UnloadSceneAsync("Ui");
    w.world.Scenes().UnloadSceneAsync("Game");
    w.Frames(0.05);
  }
}

TEST_F(DebugViewTest, F12TogglesThePanelAndTheSceneInputIsOffWhileItIsOpen) {
  DebugView& view = View();
  auto& input = Game<game::gameplay::MobilePlayerInput>();
  EXPECT_FALSE(view.IsPanelOpen());
  // A full press is a key down, some frames, a key up and some more frames. Without the release,
  // the second call would be a key still held and not a new press, and the panel would not close.
  auto press = [&] {
    engine::GetInput().Key(engine::KeyCode::F12, true);
    w.Frames(0.02);
    engine::GetInput().Key(engine::KeyCode::F12, false);
    w.Frames(0.02);
  };
  press();
  EXPECT_TRUE(view.IsPanelOpen());
  EXPECT_TRUE(input.IsDisabled());
  EXPECT_NE(view.rendererText.find("8000"), std::string::npos) << "opening counts the vertices";
  press();
  EXPECT_FALSE(view.IsPanelOpen());
  EXPECT_FALSE(input.IsDisabled());
}

// A day is 86400 s. At 10 per second that is 864000, far below 1e60, so the fixed amount wins. At
// 1e56 per second it is 8.64e60, which is larger and is given instead.
TEST_F(DebugViewTest, AddMoneyGivesTheLargerOfTenToTheSixtyAndADayOfIdleIncome) {
  DebugView& view = View();
  struct Case {
    double idlePerSecond, added;
  };
  for (const Case& c : {Case{10.0, 1e60}, Case{1e56, 8.64e60}}) {
    Data().PlayerData().economyData.totalIdleIncome = c.idlePerSecond;
    // The wallet keeps the money of the earlier case, so the gain is measured as a difference and
    // compared with a tolerance for rounding at this size.
    const double before = Wallet(game::common::Currencies::COINS);
    view.AddMoney();
    EXPECT_DOUBLE_EQ(Wallet(game::common::Currencies::COINS) - before, c.added) << c.idlePerSecond << "/s";
  }
  const double rubies = Wallet(game::common::CustomCurrencies::RUBY);
  view.AddCrystalls();
  EXPECT_EQ(Wallet(game::common::CustomCurrencies::RUBY), rubies + 1000);
}

TEST_F(DebugViewTest, SetAlmostDoneLeavesOneDetailOfTheCurrentModel) {
  DebugView& view = View();
  // A new save has no current model, so one is named here. Without it, CurrentModelProgress()
  // below would throw.
  Data().PlayerData().lastLevelId = Data().PlayerData().allModelProgressData.front().modelId;  // the one played
  ASSERT_NE(Data().CurrentLevel(), nullptr);
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> before, after;  // {allBlockCount, currentBlockIndex}
  };
  // Every type is filled except the last, which stops one short: {10, 2}, {4, 0}, {6, 1} become
  // 10, 4 and 5 placed. A last type with no details stays at 0 and does not fall to -1, and in
  // that case no detail is left to place.
  const Case cases[] = {
      {"one block type", {{5, 0}}, {{5, 4}}},
      {"several, in order", {{10, 2}, {4, 0}, {6, 1}}, {{10, 10}, {4, 4}, {6, 5}}},
      {"a last type of no details", {{3, 0}, {0, 0}}, {{3, 3}, {0, 0}}},
  };
  for (const Case& c : cases) {
    auto& records = Data().CurrentModelProgress().allLevelBlockProgress;
    // Starts an empty list for each case, so that no records of the case before remain.
    records.emplace();
    for (const auto& [all, current] : c.before) records->emplace_back().SetBlockIndexes(BlockIndexes{all, current});
    view.SetAlmostDone();
    std::vector<std::pair<int, int>> after;
    for (const CurrentLevelBlockProgress& record : *records)
      after.emplace_back(record.GetBlockIndexes().allBlockCount, record.GetBlockIndexes().currentBlockIndex);
    EXPECT_EQ(after, c.after) << c.what;
  }

  // Without a current model nothing changes.
  auto& player = Data().PlayerData();
  // A current model can come from lastLevelId, from a model in progress or from a finished one.
  // Setting every state to Unlocked and clearing the id rules out all three.
  for (auto& model : player.allModelProgressData) model.state = game::gameplay::ModelState::Unlocked;
  player.lastLevelId.reset();
  ASSERT_EQ(Data().CurrentLevel(), nullptr);
  platform::log::LogCapture log;
  view.SetAlmostDone();
  EXPECT_TRUE(log.Contains("no current model", platform::log::Level::Warning));
}

TEST_F(DebugViewTest, AVolumeTextChangesTheMixerOnlyWhenItIsWhollyAFiniteNumber) {
  DebugView& view = View();
  struct Case {
    const char* text;
    bool accepted;
    float volume;
    const char* label;
  };
  // The whole text has to be a number: "1,5" and "2x" merely begin with one. "nan" and "inf" are
  // not finite, and 1e39 is beyond the largest float, about 3.4e38. Spaces around the number are
  // accepted and kept in the label. Angle brackets are escaped, so typed text cannot act as markup
  // in the coloured label.
  const Case cases[] = {
      {"-20", true, -20.0f, "<color=#00FF00>-20</color>"},
      {" 1.5 ", true, 1.5f, "<color=#00FF00> 1.5 </color>"},
      {"nan", false, 0, "<color=#FF0000>nan</color>"},
      {"inf", false, 0, "<color=#FF0000>inf</color>"},
      {"1,5", false, 0, "<color=#FF0000>1,5</color>"},
      {"2x", false, 0, "<color=#FF0000>2x</color>"},
      {"", false, 0, "<color=#FF0000></color>"},
      {"1e39", false, 0, "<color=#FF0000>1e39</color>"},
      {"</color><b>", false, 0, "<color=#FF0000>&lt;/color&gt;&lt;b&gt;</color>"},
  };
  auto mixer = [](const char* parameter) {
    float value = 0;
    EXPECT_TRUE(game::services::AudioSetup::Mixer()->GetFloat(parameter, value));
    return value;
  };
  for (const Case& c : cases) {
    // The values are read before each input, because a refused text has to leave the mixer as it
    // was. After the second row both volumes stay at 1.5 to the end of the table.
    const float soundBefore = mixer("soundVol"), musicBefore = mixer("musicVol");
    view.OnSoundVolumeChanged(c.text);
    EXPECT_EQ(mixer("soundVol"), c.accepted ? c.volume : soundBefore) << '"' << c.text << '"';
    EXPECT_EQ(view.soundVolumeText, c.label) << '"' << c.text << '"';
    view.OnMusicVolumeChanged(c.text);
    EXPECT_EQ(mixer("musicVol"), c.accepted ? c.volume : musicBefore) << '"' << c.text << '"';
    EXPECT_EQ(view.musicVolumeText, c.label) << '"' << c.text << '"';
  }
}

TEST_F(DebugViewTest, TheSegmentNameFollowsARemoteUpdateFiveSecondsLaterAndStopsWithThePanel) {
  DebugView& view = View();
  auto& remote = w.Project().Resolve<game::config::GameRemoteConfig>();
  remote.abTestSegmentName = "B<i>";
  remote.OnUpdated.Raise(true);
  // The label waits 5 s from the update: after 4.9 s it is still empty, and 0.2 s later it is set.
  // The world's clock has then gone from 9:5:2 to a little past 9:5:7, the time in the label.
  w.Frames(4.9);
  EXPECT_EQ(view.segmentName, "");
  w.Frames(0.2);
  EXPECT_EQ(view.segmentName, "AB segment name: <color=#00FF00>B&lt;i&gt;</color>.  DateTime: 9:5:7");

  // A wait under way and later updates end with the component.
  remote.OnUpdated.Raise(false);
  engine::Destroy(&view.GetGameObject());
  w.Frames(0.1);
  remote.OnUpdated.Raise(true);
  w.Frames(6.0);
}

// The quad has 4 vertices and three objects use it, but just one is both visible and active, so
// the count is 8000 + 4 = 8004. Counting all three would give 8012.
TEST_F(DebugViewTest, TheVertexCountStartsAt8000AndAddsTheMeshesACameraDrew) {
  DebugView& view = View();
  view.UpdateRendererStats();
  EXPECT_EQ(view.rendererText, "Vertices: <color=#FF0000>8000</color>.  DateTime: 9:5:2");

  auto mesh = std::make_shared<engine::Mesh>("Quad");
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  auto addDrawn = [&](const char* name, bool visible) -> engine::GameObject& {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
    // Visibility is set by hand, since without a real renderer no camera would mark the object as
    // drawn.
    object.AddComponent<engine::MeshRenderer>().SetVisible(visible);
    return object;
  };
  addDrawn("Seen", true);
  addDrawn("Unseen", false);
  // Its renderer still says visible, so this object shows that the count also leaves out inactive
  // objects.
  addDrawn("SeenButInactive", true).SetActive(false);
  view.UpdateRendererStats();
  EXPECT_NE(view.rendererText.find(">8004<"), std::string::npos) << view.rendererText;
}

TEST_F(DebugViewTest, ResetDataErasesTheSavesAndEveryPreference) {
  DebugView& view = View();
  // Saves first, so that there is a folder to erase, which the ASSERT below confirms. Otherwise
  // the later check for its absence would pass without the reset having done anything.
  w.Project().Resolve<game::common::DataContainer>().Save();
  const std::filesystem::path saves = w.Project().Resolve<game::common::DataContainer>().SaveLocation();
  ASSERT_TRUE(std::filesystem::exists(saves));
  auto& preferences = platform::core::GetPreferences();
  // Two keys with unrelated names and different value types stand for all preferences, as the
  // reset is expected to clear the store and not a list of known keys.
  preferences.SetInt("DialogShown", 1);
  preferences.SetString("NS_last_played_date", "2024.5.8.9.0.0");
  view.ResetData();
  EXPECT_FALSE(std::filesystem::exists(saves));
  EXPECT_FALSE(preferences.HasKey("DialogShown")) << "the consent choice goes too";
  EXPECT_FALSE(preferences.HasKey("NS_last_played_date"));
}

}  // namespace
