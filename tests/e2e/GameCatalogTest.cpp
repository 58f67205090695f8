// The game as GameCatalog composes it, run headless and in-process: what a run leaves in the data
// folder (saves, analytics events, the backend's kept configuration), the analytics choice, remote
// configuration served, kept, missing or unreachable, and the saves on focus loss and at the end.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/Program.h"
#include "app/SceneCatalog.h"
#include "common/DataContainer.h"
#include "config/GameRemoteConfig.h"
#include "economy/EconomyController.h"
#include "foundation/FPSProvider.h"
#include "gameplay/DataController.h"
#include "gameplay/DetailCreationFabric.h"
#include "gameplay/input/MobilePlayerInput.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Audio.h"
#include "platform/sdk/haptics/Haptics.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioPlaybackLog.h"
#include "services/backend/BackendService.h"
#include "services/haptics/TapticController.h"
#include "support/ConsentSeed.h"
#include "support/JsonFiles.h"
#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
using game::config::GameRemoteConfig;
using game::gameplay::DataController;
using game::services::BackendService;
using nlohmann::json;
using testsupport::ReadJson;

// The event names of an analytics network's file, in order; every line must be a JSON object.
std::vector<std::string> EventNames(const fs::path& file) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    EXPECT_TRUE(json::parse(line, nullptr, false).is_object()) << file << ": " << line;
  return testsupport::EventNames(file);
}

// A loopback port that nothing listens on: bound without listening, then closed.
int FreePort() {
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t length = sizeof addr;
  ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &length);
  ::close(sock);
  return ntohs(addr.sin_port);
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// What the probe saw of one run.
struct Notes {
  double offlineMaxAtStart = -1;                   // GameRemoteConfig.maxOfflineSecCount at start
  std::vector<double> offlineMaxFromServer;        // the same at each update after a fetch
  std::vector<std::int64_t> updateFrames;          // the frame of each update after a fetch
  int requeryAttempts = 0;                         // the designer's number of fetch attempts
  bool backendReady = false;                       // the backend had answered by the quit
  std::vector<std::pair<std::string, int>> saved;  // per application event: PlayerData.level in the file
};

// A project service installed after the game's own: notes the remote configuration and, on every focus,
// pause and quit event, the player's level as PlayerData.sav holds it, then changes the level so that
// the next save shows.
class Probe : public platform::di::IInitializable {
 public:
  Probe(GameRemoteConfig& config, BackendService& backend, DataController& data, game::common::DataContainer& container,
        Notes& notes)
      : config_(config), backend_(backend), data_(data), container_(container), notes_(notes) {}
  ~Probe() override {
    auto& app = platform::engine::GetApplication();
    app.FocusChanged.Remove(this, &Probe::OnFocus);
    app.PauseChanged.Remove(this, &Probe::OnPause);
    app.Quitting.Remove(this, &Probe::OnQuit);
    config_.OnUpdated.Remove(this, &Probe::OnUpdated);
  }

  void Initialize() override {
    notes_.offlineMaxAtStart = config_.maxOfflineSecCount;
    notes_.requeryAttempts = config_.requeryAttemptsCount;
    config_.OnUpdated.Add(this, &Probe::OnUpdated);
    auto& app = platform::engine::GetApplication();
    app.FocusChanged.Add(this, &Probe::OnFocus);
    app.PauseChanged.Add(this, &Probe::OnPause);
    app.Quitting.Add(this, &Probe::OnQuit);
    data_.PlayerData().level = ++level_;
  }

 private:
  void OnUpdated(bool fromServer) {
    if (!fromServer) return;
    notes_.offlineMaxFromServer.push_back(config_.maxOfflineSecCount);
    notes_.updateFrames.push_back(platform::core::GetClock().FrameCount());
  }
  void OnFocus(bool focus) { Note(focus ? "focus:true" : "focus:false"); }
  void OnPause(bool paused) { Note(paused ? "pause:true" : "pause:false"); }
  void OnQuit() {
    notes_.backendReady = backend_.IsBackendInitialized();
    Note("quit");
  }
  void Note(std::string event) {
    container_.WaitForWrites();  // the file as the save just made leaves it
    const json file = ReadJson(platform::core::SavesFolder() / "PlayerData.sav");
    notes_.saved.emplace_back(std::move(event), file.is_object() ? file.value("level", -1) : -1);
    data_.PlayerData().level = ++level_;
  }

  GameRemoteConfig& config_;
  BackendService& backend_;
  DataController& data_;
  game::common::DataContainer& container_;
  Notes& notes_;
  int level_ = 0;
};

class ProbeInstaller : public platform::di::Installer {
 public:
  explicit ProbeInstaller(Notes& notes) : notes_(notes) {}
  void InstallBindings(platform::di::Container& c) override {
    c.BindInterfacesAndSelfTo<Probe>()
        .FromMethod([this](platform::di::Container& c) {
          return std::make_unique<Probe>(c.Resolve<GameRemoteConfig>(), c.Resolve<BackendService>(),
                                         c.Resolve<DataController>(), c.Resolve<game::common::DataContainer>(), notes_);
        })
        .AsSingle()
        .NonLazy();
  }

 private:
  Notes& notes_;
};

// What a service of the "Game" scene's context found there, and at the quit what had sounded and how
// many haptic pulses one heavy feedback played.
struct GameSceneNotes {
  bool started = false;
  std::size_t pooledSources = 0;
  bool mobileInput = false;
  std::vector<std::string> clips;
  std::size_t pulses = 0;
};

class GameSceneProbeInstaller : public platform::di::Installer {
 public:
  explicit GameSceneProbeInstaller(GameSceneNotes& notes) : notes_(notes) {}
  void InstallBindings(platform::di::Container& c) override {
    using namespace game;
    c.Resolve<foundation::FPSProvider>();
    c.Resolve<gameplay::DetailCreationFabric>();
    c.Resolve<services::AudioManager>();
    notes_.pooledSources = c.Resolve<services::SoundSourceContainer::Pool>().NumTotal();
    notes_.mobileInput = dynamic_cast<gameplay::MobilePlayerInput*>(&c.Resolve<gameplay::IPlayerInput>()) != nullptr;
    notes_.started = true;
    taptic_ = &c.Resolve<services::TapticController>();
    haptics_ = &c.Resolve<platform::sdk::Haptics>();
    platform::engine::GetApplication().Quitting.Add(this, &GameSceneProbeInstaller::OnQuit);
  }
  ~GameSceneProbeInstaller() override {
    platform::engine::GetApplication().Quitting.Remove(this, &GameSceneProbeInstaller::OnQuit);
  }

 private:
  void OnQuit() {
    taptic_->DiscreteVibrate(game::services::DiscreteTapticType::Heavy);
    notes_.pulses = haptics_->Pulses().size();
    if (auto* sound = dynamic_cast<game::services::AudioPlaybackLog*>(&platform::engine::GetAudio().Backend()))
      for (const auto& playback : sound->Playbacks()) notes_.clips.push_back(playback.clip);
  }

  GameSceneNotes& notes_;
  game::services::TapticController* taptic_ = nullptr;
  platform::sdk::Haptics* haptics_ = nullptr;
};

// What the economy did over a run, seen from a service of the "Game" scene that stands in for the play
// screen's offline trigger: it pays at once (AddOfflineMoney) at its start, as the play screen's first
// ShowWindow does, and at every TryActivateOfflinePopup.
struct EconomyNotes {
  int credits = 0;              // one-second idle-income credits
  double idleCredited = 0;      // their sum
  std::vector<double> offline;  // each payment of AddOfflineMoney
  double coinsAtQuit = -1;
};

class EconomyProbe : public platform::di::IInitializable {
 public:
  EconomyProbe(game::economy::EconomyController& economy, EconomyNotes& notes) : economy_(economy), notes_(notes) {}
  ~EconomyProbe() override { platform::engine::GetApplication().Quitting.Remove(this, &EconomyProbe::OnQuit); }

  void Initialize() override {
    economy_.EconomyTick.Add([this] {
      ++notes_.credits;
      notes_.idleCredited += economy_.IdleIncome();
    });
    economy_.TryActivateOfflinePopup.Add([this] { PayOffline(); });
    platform::engine::GetApplication().Quitting.Add(this, &EconomyProbe::OnQuit);
    PayOffline();
  }

 private:
  void PayOffline() {
    const double before = economy_.CurrentMoneyCount();
    economy_.AddOfflineMoney();
    notes_.offline.push_back(economy_.CurrentMoneyCount() - before);
  }
  void OnQuit() { notes_.coinsAtQuit = economy_.CurrentMoneyCount(); }

  game::economy::EconomyController& economy_;
  EconomyNotes& notes_;
};

class EconomyProbeInstaller : public platform::di::Installer {
 public:
  explicit EconomyProbeInstaller(EconomyNotes& notes) : notes_(notes) {}
  void InstallBindings(platform::di::Container& c) override {
    c.BindInterfacesAndSelfTo<EconomyProbe>()
        .FromMethod([this](platform::di::Container& c) {
          return std::make_unique<EconomyProbe>(c.Resolve<game::economy::EconomyController>(), notes_);
        })
        .AsSingle()
        .NonLazy();
  }

 private:
  EconomyNotes& notes_;
};

class GameCatalogTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  app::Options options;
  platform::log::LogCapture log;

  GameCatalogTest() {
    options.headless = true;
    options.dataDir = Data().string();
    options.seconds = 5.0;
  }

  fs::path Data() const { return dir.Path() / "data"; }
  bool seedConsent = true;

  // One run of the game with the probes; the run must end normally. Unless a test says not, the player
  // confirmed the consent dialog on an earlier launch.
  Notes Run(GameSceneNotes* gameScene = nullptr, EconomyNotes* economy = nullptr) {
    if (seedConsent) testsupport::SeedConfirmedConsent(Data());
    Notes notes;
    app::SceneCatalog catalog = app::GameCatalog();
    catalog.AddProjectInstaller([&notes] { return std::make_unique<ProbeInstaller>(notes); });
    if (gameScene) {
      catalog.AddToScene(app::SceneCatalog::kGame, [gameScene](platform::engine::SceneSetup& s) {
        s.context.AddInstaller(std::make_unique<GameSceneProbeInstaller>(*gameScene));
      });
    }
    if (economy) {
      catalog.AddToScene(app::SceneCatalog::kGame, [economy](platform::engine::SceneSetup& s) {
        s.context.AddInstaller(std::make_unique<EconomyProbeInstaller>(*economy));
      });
    }
    const app::RunResult result = app::RunProgram(options, catalog);
    EXPECT_EQ(result.exitCode, 0) << result.error;
    EXPECT_TRUE(notes.backendReady);
    return notes;
  }

  fs::path WriteFile(const std::string& name, const std::string& text) {
    const fs::path file = dir.Path() / name;
    std::ofstream(file) << text;
    return file;
  }

  int LinesContaining(std::string_view needle) const {
    int count = 0;
    for (const auto& entry : log.Entries()) count += entry.text.find(needle) != std::string::npos ? 1 : 0;
    return count;
  }
};

}  // namespace

TEST_F(GameCatalogTest, ARunLeavesTheSavesAndTheAnalyticsEventsAndReportsTheInstallOnce) {
  Run();
  for (const char* record : {"UserInventory", "UserData", "PlayerData", "AnalyticsData"}) {
    const json file = ReadJson(Data() / "Saves" / (std::string(record) + ".sav"));
    ASSERT_TRUE(file.is_object()) << record;
    EXPECT_TRUE(file.contains("$type")) << record;
  }
  const std::vector<std::string> product = EventNames(Data() / "analytics" / "product.jsonl");
  const std::vector<std::string> expected = {"game_loading_screen", "bi_install", "bi_install_aso"};
  EXPECT_EQ(product, expected);
  EXPECT_TRUE(Has(EventNames(Data() / "analytics" / "backend.jsonl"), "bi_install"));

  // The next launch of the same installation reports the loading screen again, the install not.
  fs::remove(Data() / "analytics" / "product.jsonl");
  Run();
  EXPECT_EQ(EventNames(Data() / "analytics" / "product.jsonl"), std::vector<std::string>{"game_loading_screen"});
}

// The consent the launch starts with reaches the ads and analytics before the game loads; without a
// confirmed one the first-run dialog waits (the region lookup has no endpoint in this build, so the
// default answer asks for it) and nothing is shared.
TEST_F(GameCatalogTest, TheStoredConsentReachesTheServicesOrTheDialogWaits) {
  struct Case {
    std::string preferences;
    bool ads;
    bool analytics;
    bool waits;
  };
  const Case cases[] = {
      {R"({"FirstRun": 1, "DialogShown": 1, "AcceptPrivacyPolicy": 1, "ShareAdvertisementData": 1,
           "ShareAnalyticsAndSupportData": 1})",
       true, true, false},
      {R"({"FirstRun": 1, "DialogShown": 1, "AcceptPrivacyPolicy": 1, "ShareAdvertisementData": 0,
           "ShareAnalyticsAndSupportData": 1})",
       false, true, false},
      {R"({"FirstRun": 1, "DialogShown": 1, "AcceptPrivacyPolicy": 1, "ShareAdvertisementData": 1,
           "ShareAnalyticsAndSupportData": 0})",
       true, false, false},
      {"{}", false, false, true},
      {R"({"FirstRun": 1, "DialogShown": 1})", false, false, true},
  };
  seedConsent = false;
  for (const Case& c : cases) {
    fs::remove_all(Data());
    fs::create_directories(Data());
    std::ofstream(Data() / "preferences.json") << c.preferences;
    log.Clear();
    GameSceneNotes game;
    Run(&game);
    const std::vector<std::string> product = EventNames(Data() / "analytics" / "product.jsonl");
    EXPECT_EQ(Has(product, "game_loading_screen"), c.analytics) << c.preferences;
    EXPECT_EQ(Has(product, "bi_install"), c.analytics) << c.preferences;
    EXPECT_EQ(log.Contains("ADS CONSENT: True"), c.ads) << c.preferences;
    EXPECT_EQ(log.Contains("ADS CONSENT: False"), !c.ads && !c.waits) << c.preferences;
    EXPECT_EQ(game.started, !c.waits) << c.preferences << ": the game loads after the consent";
  }
}

TEST_F(GameCatalogTest, AServedConfigurationIsAppliedAndKeptForTheNextRun) {
  options.remoteConfig = WriteFile("remote.json", R"({"offline_max_seconds": 123})").string();
  const Notes first = Run();
  EXPECT_NE(first.offlineMaxAtStart, 123.0);
  EXPECT_EQ(first.offlineMaxFromServer, std::vector<double>{123.0});
  EXPECT_TRUE(log.Contains("Remote config updated (from the server: true)"));
  EXPECT_TRUE(fs::exists(Data() / "backend" / "remote_config.json"));

  // A first start applies it at the same frame every time, however long the read took in real time.
  for (int i = 0; i < 3; ++i) {
    fs::remove_all(Data());
    EXPECT_EQ(Run().updateFrames, first.updateFrames) << "run " << i + 2;
  }

  // Without a source the values activated last time are there from the start.
  options.remoteConfig.clear();
  const Notes second = Run();
  EXPECT_EQ(second.offlineMaxAtStart, 123.0);
  EXPECT_TRUE(second.offlineMaxFromServer.empty());
}

TEST_F(GameCatalogTest, WithoutAReachableSourceTheGameRunsOnItsDefaults) {
  const fs::path served = WriteFile("remote.json", R"({"offline_max_seconds": 123})");
  struct Case {
    const char* name;
    std::string source;
    bool offline;
    const char* failure;  // what a failed fetch logs, once however often it is tried
  };
  const Case cases[] = {
      {"no source", "", false, "no source configured"},
      {"offline", served.string(), true, "the network is not reachable"},
      {"missing file", (dir.Path() / "missing.json").string(), false, "missing.json failed: cannot open"},
      {"refused URL", "http://127.0.0.1:" + std::to_string(FreePort()) + "/config", false,
       "failed: connection refused"},
  };
  for (const Case& c : cases) {
    fs::remove_all(Data());
    log.Clear();
    options.remoteConfig = c.source;
    options.offline = c.offline;
    const Notes notes = Run();
    EXPECT_NE(notes.offlineMaxAtStart, 123.0) << c.name;
    EXPECT_TRUE(notes.offlineMaxFromServer.empty()) << c.name;
    EXPECT_FALSE(fs::exists(Data() / "backend" / "remote_config.json")) << c.name;
    EXPECT_EQ(LinesContaining(c.failure), 1) << c.name;
  }
}

// The records are saved on every focus loss and once more when the game ends, never on a focus gain.
TEST_F(GameCatalogTest, FocusLossAndTheEndSaveTheRecords) {
  const fs::path script = WriteFile("script.json", R"([{"focus": false}, {"wait": 0.5}, {"focus": true}])");
  options.script = script.string();
  const Notes notes = Run();
  // The level the probe set before each event, as the file held it after the game's own handling.
  const std::vector<std::pair<std::string, int>> expected = {
      {"focus:false", 1}, {"focus:true", 1}, {"pause:true", 1}, {"focus:false", 4}, {"quit", 4}};
  EXPECT_EQ(notes.saved, expected);
  EXPECT_EQ(ReadJson(Data() / "Saves" / "PlayerData.sav").value("level", -1), 6);
}

// A minimise schedules the daily and the first notification and the return cancels them; leaving the
// game at the end schedules them again, and the file of the notification stand-in keeps it all.
TEST_F(GameCatalogTest, LeavingTheGameLeavesItsNotificationsInTheStandInsFile) {
  options.script =
      WriteFile("script.json", R"([{"wait": 0.5}, {"pause": true}, {"wait": 0.5}, {"pause": false}])").string();
  Run();
  std::vector<json> lines;
  std::ifstream in(Data() / "notifications.jsonl");
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line, nullptr, false));
  std::vector<std::string> ops;
  for (const json& line : lines) ops.push_back(line.value("op", "?"));
  EXPECT_EQ(ops, (std::vector<std::string>{"channel", "cancelAll", "send", "send", "cancelAll", "send", "send"}));
  ASSERT_EQ(lines.size(), 7u);
  const platform::core::DateTime end = platform::core::DateTime::Parse(lines[6].value("time", "")).value();
  for (std::size_t i : {5u, 6u}) {
    EXPECT_EQ(lines[i].value("channel", ""), "channel_id");
    EXPECT_EQ(lines[i].value("icon", ""), "icon_0");
    EXPECT_FALSE(lines[i].value("title", "").empty());
    const auto fire = platform::core::DateTime::Parse(lines[i].value("fireTime", ""));
    ASSERT_TRUE(fire) << lines[i].dump();
    EXPECT_GT(fire->ToUniversalTime(), end) << "fires after the game was left";
  }
  EXPECT_NE(lines[5].value("title", ""), lines[6].value("title", "")) << "the daily one and the first one";
  const json preferences = ReadJson(Data() / "preferences.json");
  EXPECT_TRUE(preferences.contains("NS_notification_fire_time"));
  EXPECT_TRUE(preferences.contains("NS_first_notification_fire_time"));
}

TEST_F(GameCatalogTest, TheGameSceneHasItsServicesSoundAndHaptics) {
  GameSceneNotes game;
  Run(&game);
  ASSERT_TRUE(game.started);
  EXPECT_EQ(game.pooledSources, 2u);
  EXPECT_TRUE(game.mobileInput);
  // The music plays on awake, into the headless playback log.
  EXPECT_TRUE(Has(game.clips, "music"));
  EXPECT_EQ(game.pulses, 1u);
}

// An hour of play with ten minutes in the background in the middle: idle income is credited once a
// second while the game runs, the time away is paid once on return, every 15 s the credited amount is
// reported, and the save holds the coins and the moment the game went away at the end.
TEST_F(GameCatalogTest, AnHourOfPlayCreditsIdleIncomeAndPaysTheTimeAwayOnce) {
  options.fps = 30;  // 30 frames of 1/30 s make a second in single precision
  options.seconds = 3600.0;
  options.script = WriteFile("hour.json", R"([{"wait": 1800}, {"pause": true}, {"focus": false}, {"wait": 600},
                                              {"pause": false}, {"focus": true}])")
                       .string();
  EconomyNotes economy;
  Run(nullptr, &economy);

  // A fresh player earns 1 coin a second. The first payment is the start: the seconds since the new
  // save was written, while the game loaded.
  ASSERT_EQ(economy.offline.size(), 2u) << "the start and the one return; a repeated trigger pays nothing";
  EXPECT_LT(economy.offline[0], 5.0);
  EXPECT_NEAR(economy.offline[1], 600.0, 0.5) << "the ten minutes away, not the half hour before";
  EXPECT_GE(economy.credits, 2990);
  EXPECT_LE(economy.credits, 3000) << "no credit while in the background";
  EXPECT_DOUBLE_EQ(economy.idleCredited, economy.credits * 1.0);
  EXPECT_DOUBLE_EQ(economy.coinsAtQuit, economy.idleCredited + economy.offline[0] + economy.offline[1]);

  int reports = 0;
  double sum = 0;
  std::optional<platform::core::DateTime> lastReport;
  std::ifstream in(Data() / "analytics" / "product.jsonl");
  for (std::string line; std::getline(in, line);) {
    const json event = json::parse(line, nullptr, false);
    if (!event.is_object() || event.value("name", "") != "game_increase_currency") continue;
    ++reports;
    ASSERT_TRUE(event["params"].is_array()) << line;
    EXPECT_EQ(event["params"][0].value("value", ""), "model_income") << line;
    sum += std::stod(event["params"][1].value("value", "0"));
    lastReport = platform::core::DateTime::Parse(event.value("time", ""));
  }
  EXPECT_EQ(reports, economy.credits / 15);
  EXPECT_NEAR(sum, economy.idleCredited, 15.0) << "what was credited, up to the last quarter minute";

  const json inventory = ReadJson(Data() / "Saves" / "UserInventory.sav");
  ASSERT_TRUE(inventory.is_object());
  EXPECT_DOUBLE_EQ(inventory["_inventoryItems"].value("coins", -1.0), economy.coinsAtQuit);
  // The save on the final focus loss holds the moment the game went away: after the last report.
  const json player = ReadJson(Data() / "Saves" / "PlayerData.sav");
  ASSERT_TRUE(player.is_object());
  const auto away = platform::core::DateTime::Parse(player["economyData"].value("lastOnlineTime", ""));
  ASSERT_TRUE(away && lastReport);
  EXPECT_GE((*away - *lastReport).TotalSeconds(), 0.0);
  EXPECT_LT((*away - *lastReport).TotalSeconds(), 15.0);
}
