// The whole program, headless and in-process: boot through the four scenes, scripted play, the end of
// a run and its exit codes.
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
#include "platform/core/AtomicFile.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/FolderLock.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "support/ConsentSeed.h"
#include "support/JsonFiles.h"
#include "support/TestEnvironment.h"
#include "support/UiDump.h"

namespace {

namespace fs = std::filesystem;
namespace engine = platform::engine;
namespace widgets = platform::widgets;
using app::SceneCatalog;
using Log = std::vector<std::string>;

// What a probe saw when the application quit.
struct QuitNotes {
  std::optional<double> gameTime;
  std::int64_t frame = -1;
  double wallGain = 0.0;  // wall-clock seconds from Awake to quit
  bool preferencesSaved = false;
};

// Records the callbacks its scene's objects get, tagged with the scene's name.
class SceneProbe : public engine::Component {
 public:
  SceneProbe(Log& log, std::string tag, QuitNotes* notes = nullptr) : log_(log), tag_(std::move(tag)), notes_(notes) {}

 protected:
  void Awake() override {
    Add("Awake");
    wallAtAwake_ = WallSeconds();
  }
  void OnDestroy() override { Add("Destroy"); }
  void OnApplicationPause(bool paused) override {
    Add(paused ? "Pause:true" : "Pause:false");
    // What the game does on pause: a change that the save on focus loss must take along.
    if (paused) platform::core::GetPreferences().SetInt("pausedAt", static_cast<int>(log_.size()));
  }
  void OnApplicationFocus(bool focus) override { Add(focus ? "Focus:true" : "Focus:false"); }
  void OnApplicationQuit() override {
    Add("Quit");
    if (!notes_) return;
    const auto& clock = platform::core::GetClock();
    notes_->gameTime = clock.TimeSinceStart();
    notes_->frame = clock.FrameCount();
    notes_->wallGain = WallSeconds() - wallAtAwake_;
    const auto text = platform::core::ReadTextFile(platform::core::DataFolder() / "preferences.json");
    notes_->preferencesSaved = text && text->find("pausedAt") != std::string::npos;
  }

 private:
  static double WallSeconds() { return platform::core::GetClock().UtcNow().Ticks() / 1e7; }
  void Add(const char* what) { log_.push_back(tag_ + ":" + what); }
  Log& log_;
  std::string tag_;
  QuitNotes* notes_;
  double wallAtAwake_ = 0.0;
};

// A project-context service that notes when the context ends.
struct ProjectProbe : platform::di::IDisposable {
  explicit ProjectProbe(Log& log) : log(log) {}
  void Dispose() override { log.push_back("Project:Dispose"); }
  Log& log;
};

class ProjectProbeInstaller : public platform::di::Installer {
 public:
  explicit ProjectProbeInstaller(Log& log) : log_(log) {}
  void InstallBindings(platform::di::Container& c) override {
    c.BindInterfacesAndSelfTo<ProjectProbe>()
        .FromMethod([this] { return std::make_unique<ProjectProbe>(log_); })
        .AsSingle()
        .NonLazy();
  }

 private:
  Log& log_;
};

widgets::RectTransform& UiBox(const std::string& name, engine::Transform& parent, glm::vec2 position) {
  widgets::RectTransform& rt = widgets::CreateUiObject(name, &parent);
  rt.SetSizeDelta({300.0f, 150.0f});
  rt.SetAnchoredPosition(position);
  rt.GetGameObject().AddComponent<widgets::Image>();
  return rt;
}

class ProgramTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  Log log;
  SceneCatalog catalog = app::GameCatalog();
  app::Options options;
  QuitNotes game;  // what the Game scene's probe saw at the quit
  int clicks = 0;

  ProgramTest() {
    options.headless = true;
    options.dataDir = (dir.Path() / "data").string();
  }

  // A probe object in each of the four scenes, and one service in the project context.
  void ProbeScenes() {
    for (std::string_view scene :
         {SceneCatalog::kSplash, SceneCatalog::kLoading, SceneCatalog::kGame, SceneCatalog::kUi}) {
      catalog.AddToScene(scene, [this, name = std::string(scene)](engine::SceneSetup&) {
        engine::GameObject::Create(name + "Probe")
            .AddComponent<SceneProbe>(log, name, name == SceneCatalog::kGame ? &game : nullptr);
      });
    }
    catalog.AddProjectInstaller([this] { return std::make_unique<ProjectProbeInstaller>(log); });
  }

  // Under the Ui scene's canvas: a button "Probe" with a label counting its clicks, and a button
  // "Covered" that an image "Cover" lies over.
  void AddButtons() {
    catalog.AddToScene(SceneCatalog::kUi, [this](engine::SceneSetup& s) {
      engine::Transform* canvas = nullptr;
      for (engine::GameObject* root : s.scene.RootObjects())
        if (root->GetName() == "Canvas") canvas = &root->GetTransform();
      ASSERT_NE(canvas, nullptr);
      widgets::RectTransform& probe = UiBox("Probe", *canvas, {0.0f, 300.0f});
      widgets::RectTransform& label = widgets::CreateUiObject("Label", &probe);
      auto& text = label.GetGameObject().AddComponent<widgets::Text>();
      text.SetText("clicked 0");
      auto& button = probe.GetGameObject().AddComponent<widgets::Button>();
      button.onClick.Add([this, &text] { text.SetText("clicked " + std::to_string(++clicks)); });
      UiBox("Covered", *canvas, {0.0f, -300.0f}).GetGameObject().AddComponent<widgets::Button>();
      UiBox("Cover", *canvas, {0.0f, -300.0f});
    });
  }

  void WriteScript(const std::string& json) {
    const fs::path file = dir.Path() / "script.json";
    std::ofstream(file) << json;
    options.script = file.string();
  }

  // Runs the game; a run that starts has a confirmed consent in its data folder unless a test says not.
  app::RunResult Run() {
    if (seedConsent) testsupport::SeedConfirmedConsent(options.dataDir);
    return app::RunProgram(options, catalog);
  }
  bool seedConsent = true;

  // Position of the first log entry equal to `entry` (log.size() when missing).
  std::size_t At(const std::string& entry) const {
    return static_cast<std::size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
  }
  bool Logged(const std::string& entry) const { return At(entry) < log.size(); }

  std::string Path(const std::string& name) const { return (dir.Path() / name).string(); }
};

}  // namespace

TEST_F(ProgramTest, BootsThroughTheFourScenesPlaysTheScriptAndLeavesAUiDump) {
  ProbeScenes();
  AddButtons();
  options.dumpUi = Path("exit-ui.json");
  // The loading screen stays over the game until its bar has filled (1 s after the Ui scene is in).
  WriteScript(R"([
    {"waitFor": "Canvas/Probe"},
    {"wait": 1.5},
    {"tap": "Canvas/Probe"},
    {"expectText": {"path": "Canvas/Probe/Label", "contains": "clicked 1"}},
    {"hold": "Canvas/Probe", "seconds": 0.5},
    {"expectText": {"path": "Canvas/Probe/Label", "contains": "clicked 2"}},
    {"pause": true},
    {"wait": 1.0},
    {"pause": false},
    {"jumpClock": 3600},
    {"dumpUi": ")" +
              Path("mid-ui.json") + R"("}
  ])");

  const app::RunResult result = Run();
  ASSERT_EQ(result.exitCode, 0) << result.error;
  EXPECT_EQ(clicks, 2);

  // Splash hands over to Loading, which loads Game and then Ui and then leaves; Game and Ui stay
  // until the run ends.
  for (const char* e : {"Splash:Awake", "Splash:Destroy", "Loading:Awake", "Game:Awake", "Ui:Awake", "Loading:Destroy",
                        "Game:Quit", "Game:Destroy", "Ui:Destroy"})
    EXPECT_TRUE(Logged(e)) << e;
  EXPECT_LT(At("Splash:Awake"), At("Loading:Awake"));
  EXPECT_LT(At("Splash:Destroy"), At("Game:Awake"));
  EXPECT_LT(At("Loading:Awake"), At("Game:Awake"));
  EXPECT_LT(At("Game:Awake"), At("Ui:Awake"));
  EXPECT_LT(At("Ui:Awake"), At("Loading:Destroy"));
  EXPECT_LT(At("Loading:Destroy"), At("Game:Quit"));
  EXPECT_LT(At("Game:Quit"), At("Game:Destroy"));

  // The script's pause reached the game before the end's.
  EXPECT_LT(At("Game:Pause:true"), At("Game:Pause:false"));
  EXPECT_LT(At("Game:Pause:false"), At("Game:Quit"));
  // The wall clock went on with the run and jumped by the hour.
  EXPECT_GE(game.wallGain, 3600.0 + 1.0);
  EXPECT_LT(game.wallGain, 3600.0 + 10.0);

  for (const char* file : {"mid-ui.json", "exit-ui.json"}) {
    const nlohmann::json dump = testsupport::ReadJson(dir.Path() / file);
    ASSERT_TRUE(dump.is_object()) << file;
    const nlohmann::json* label = testsupport::FindNode(dump, "Canvas/Probe/Label");
    ASSERT_NE(label, nullptr) << file;
    EXPECT_EQ(label->value("text", ""), "clicked 2") << file;
    EXPECT_TRUE(label->value("active", false)) << file;
  }
}

// --seconds, and a headless run without a script, end like a phone app sent to the background and
// closed: pause, then focus loss (which saves), then quit, the scenes' end and the project context's.
TEST_F(ProgramTest, TheEndIsBackgroundThenQuitThenTeardown) {
  struct Case {
    std::optional<double> seconds;
    int fps;
    double expectedSeconds;
  };
  const Case cases[] = {{2.0, 60, 2.0}, {1.0, 30, 1.0}, {std::nullopt, 60, app::kDefaultHeadlessSeconds}};
  for (const Case& c : cases) {
    log.clear();
    catalog = app::GameCatalog();
    game = QuitNotes{};
    ProbeScenes();
    options.seconds = c.seconds;
    options.fps = c.fps;

    const app::RunResult result = Run();
    ASSERT_EQ(result.exitCode, 0) << result.error;
    const std::string tag = "fps " + std::to_string(c.fps) + ", " + std::to_string(c.expectedSeconds) + " s";
    const std::vector<std::string> expected = {"Game:Pause:true", "Game:Focus:false", "Game:Quit", "Game:Destroy",
                                               "Project:Dispose"};
    for (std::size_t i = 0; i + 1 < expected.size(); ++i)
      EXPECT_LT(At(expected[i]), At(expected[i + 1])) << tag << ": " << expected[i] << " before " << expected[i + 1];
    EXPECT_TRUE(Logged("Project:Dispose")) << tag;
    EXPECT_TRUE(game.preferencesSaved) << tag << ": the focus loss saved the preferences";

    // Fixed steps of 1/fps: the game time and the frame count match the run's length.
    ASSERT_TRUE(game.gameTime.has_value()) << tag;
    EXPECT_NEAR(*game.gameTime, c.expectedSeconds, 1e-3) << tag;
    EXPECT_EQ(game.frame, static_cast<std::int64_t>(std::lround(c.expectedSeconds * c.fps))) << tag;
  }
}

TEST_F(ProgramTest, FailedStepsEndTheRunWithTheirExitCodeAndStillLeaveTheDump) {
  AddButtons();
  struct Case {
    std::string script;
    int code;
    std::string error;  // a part of the one-line error
  };
  const Case cases[] = {
      {R"([{"waitFor": "Canvas/Probe"}, {"tap": "Canvas/Nope"}])", 2, "step 2 (tap): no object at \"Canvas/Nope\""},
      {R"([{"hold": "Canvas/Nope/Deeper", "seconds": 1}])", 2, "step 1 (hold): no object at"},
      {R"([{"waitFor": "Canvas/Nope", "timeout": 0.5}])", 2,
       "step 1 (waitFor): no object at \"Canvas/Nope\" after 0.5 s"},
      {R"([{"waitFor": "Canvas/Probe"}, {"expectText": {"path": "Canvas/Probe", "contains": "x"}}])", 2,
       "\"Canvas/Probe\" has no text"},
      {R"([{"waitFor": "Canvas/Probe"}, {"expectText": {"path": "Canvas/Probe/Label", "contains": "clicked 9"}}])", 1,
       "shows \"clicked 0\", which does not contain \"clicked 9\""},
      {R"([{"waitFor": "Canvas/Covered"}, {"wait": 1.5}, {"tap": "Canvas/Covered"}])", 1,
       "the press landed on \"Canvas/Cover\", not on \"Canvas/Covered\""},
      {R"([{"waitFor": "Canvas"}, {"dumpUi": ")" + Path("script.json") + R"(/x.json"}])", 1,
       "cannot write the UI dump"},
      {R"([{"waitFor": "Canvas"}, {"tapAt": [5000, 10]}])", 2,
       "step 2 (tapAt): [5000, 10] is outside the screen (540x960)"},
      {R"([{"waitFor": "Canvas"}, {"swipe": {"from": [-1, 10], "to": [10, 10]}}])", 2,
       "step 2 (swipe): the start [-1, 10] is outside the screen"},
  };
  for (const Case& c : cases) {
    WriteScript(c.script);
    options.dumpUi = Path("exit-ui.json");
    fs::remove(options.dumpUi);
    const app::RunResult result = Run();
    EXPECT_EQ(result.exitCode, c.code) << c.script;
    EXPECT_NE(result.error.find(c.error), std::string::npos) << c.script << " gave: " << result.error;
    EXPECT_EQ(result.error.find('\n'), std::string::npos) << c.script;
    EXPECT_TRUE(fs::exists(options.dumpUi)) << c.script;
  }
}

TEST_F(ProgramTest, BadInputIsRefusedBeforeAnythingStarts) {
  catalog.AddDemoScene("Eyes", [](engine::SceneSetup&) {});
  struct Case {
    std::string script;  // written to the script file; empty: no script
    std::string scene;
    std::string error;
  };
  const Case cases[] = {
      {"[{\"tap\": 5}]", "", "step 1 (tap)"},
      {"not json", "", "not valid JSON"},
      {"", "Nope", "unknown scene 'Nope' (known: Eyes"},
  };
  seedConsent = false;
  for (const Case& c : cases) {
    options.script.clear();
    if (!c.script.empty()) WriteScript(c.script);
    options.scene = c.scene;
    const app::RunResult result = Run();
    EXPECT_EQ(result.exitCode, 2) << c.error;
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    EXPECT_FALSE(fs::exists(options.dataDir)) << c.error << ": nothing was started";
  }
  options.script = Path("missing.json");
  options.scene.clear();
  const app::RunResult missing = Run();
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.error.find("missing.json"), std::string::npos) << missing.error;
}

TEST_F(ProgramTest, ADemoSceneStartsInsteadOfTheGame) {
  ProbeScenes();
  catalog.AddDemoScene("Probe", [this](engine::SceneSetup&) {
    engine::GameObject::Create("DemoProbe").AddComponent<SceneProbe>(log, "Demo");
  });
  options.scene = "Probe";
  options.seconds = 0.5;
  const app::RunResult result = Run();
  ASSERT_EQ(result.exitCode, 0) << result.error;
  EXPECT_TRUE(Logged("Demo:Awake"));
  EXPECT_TRUE(Logged("Demo:Quit"));
  EXPECT_FALSE(Logged("Splash:Awake"));
  EXPECT_TRUE(Logged("Project:Dispose"));
}

TEST_F(ProgramTest, AQuitStepEndsTheRunAtOnce) {
  ProbeScenes();
  options.seconds = 30.0;
  WriteScript(R"([{"waitFor": "Canvas"}, {"quit": true}, {"tap": "Canvas/Nope"}])");
  platform::log::LogCapture logged;
  const app::RunResult result = Run();
  ASSERT_EQ(result.exitCode, 0) << result.error;
  ASSERT_TRUE(game.gameTime.has_value());
  EXPECT_LT(*game.gameTime, 5.0);
  EXPECT_LT(At("Game:Focus:false"), At("Game:Quit"));
  EXPECT_FALSE(logged.Contains("The run ended")) << "the script asked for the end";
}

// When the time runs out first, the log says where the script stood.
TEST_F(ProgramTest, ARunThatEndsBeforeTheScriptNamesTheStepItStoodAt) {
  AddButtons();
  struct Case {
    std::string script;
    std::string said;
  };
  const Case cases[] = {
      {R"([{"waitFor": "Canvas"}, {"wait": 10}])", "The run ended during the script's step 2 (wait)"},
      {R"([{"waitFor": "Canvas/Probe"}, {"wait": 1.5}, {"hold": "Canvas/Probe", "seconds": 5},
           {"tap": "Canvas/Probe"}])",
       "The run ended before the script's step 4 (tap)"},
  };
  options.seconds = 4.0;
  for (const Case& c : cases) {
    WriteScript(c.script);
    platform::log::LogCapture logged;
    const app::RunResult result = Run();
    EXPECT_EQ(result.exitCode, 0) << result.error;
    EXPECT_TRUE(logged.Contains(c.said, platform::log::Level::Warning)) << c.script;
  }
}

// A data folder the run cannot have is refused before anything is written to it: exit code 1 and one
// line naming the folder and the reason.
TEST_F(ProgramTest, ADataFolderThatCannotBeUsedIsRefusedBeforeAnythingIsWritten) {
  using Fault = platform::core::AtomicFile::Fault;
  const fs::path data = dir.Path() / "data";
  struct Case {
    const char* name;
    std::string folder;
    std::string reason;
  };
  const Case cases[] = {
      {"in use", data.string(), "is in use by another morvell-builder (process "},
      {"full", data.string(), "cannot be written (cannot write "},
      {"under a file", (dir.Path() / "file" / "data").string(), "cannot create the data folder"},
  };
  std::ofstream(dir.Path() / "file") << "not a folder";
  seedConsent = false;  // the folder must stay as the run found it
  for (const Case& c : cases) {
    fs::remove_all(data);
    fs::create_directories(data);
    options.dataDir = c.folder;
    std::unique_ptr<platform::core::FolderLock> held;
    std::optional<platform::core::ScopedAtomicFileFault> full;
    if (std::string(c.name) == "in use") held = platform::core::FolderLock::Acquire(data).lock;
    if (std::string(c.name) == "full") full.emplace(Fault{Fault::Step::AfterBytes, 100});
    const app::RunResult result = Run();
    full.reset();
    EXPECT_EQ(result.exitCode, 1) << c.name;
    EXPECT_NE(result.error.find(c.folder), std::string::npos) << c.name << ": " << result.error;
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.name << ": " << result.error;
    EXPECT_EQ(result.error.find('\n'), std::string::npos) << c.name;
    std::vector<std::string> left;
    if (fs::exists(c.folder))
      for (const auto& e : fs::recursive_directory_iterator(c.folder))
        if (e.is_regular_file()) left.push_back(e.path().filename().string());
    const std::vector<std::string> expected = std::string(c.name) == "in use"
                                                  ? std::vector<std::string>{platform::core::FolderLock::kFileName}
                                                  : std::vector<std::string>{};
    EXPECT_EQ(left, expected) << c.name << ": nothing half-written";
  }
}

// Holding the folder's lock, the program removes what interrupted writes left, and only that.
TEST_F(ProgramTest, LeftoverTemporaryFilesAreRemovedAtStart) {
  const fs::path data = options.dataDir;
  const std::vector<fs::path> leftovers = {data / "Saves" / "PlayerData.sav.tmp-4242-0",
                                           data / "Saves" / "UserData.sav.tmp-17-3",
                                           data / "preferences.json.tmp-99-12"};
  const std::vector<fs::path> kept = {data / "Saves" / "PlayerData.sav.corrupt-20240101T000000Z",
                                      data / "Saves" / "notes.tmp-x-1", data / "backend" / "remote_config.json"};
  for (const auto& file : leftovers) platform::core::WriteTextFile(file, "cut off");
  for (const auto& file : kept) platform::core::WriteTextFile(file, "{}");
  options.seconds = 0.0;
  platform::log::LogCapture logged;
  const app::RunResult result = Run();
  ASSERT_EQ(result.exitCode, 0) << result.error;
  for (const auto& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
  for (const auto& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
  int lines = 0;
  for (const auto& e : logged.Entries()) lines += e.text.find("temporary file") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(logged.Contains("Removed 3 temporary files left by interrupted writes"));
}
