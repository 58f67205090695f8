#pragma once
// The economy of the Game scene and the project services under it, for the economy tests.
//
// EconomyEnv is the machine: the saves folder, the scheduler and an engine world with a loaded scene
// (the event broadcaster lives there). An EconomyLaunch is one run of the game on it: the save
// container over the machine's files, the wallet, the shipped remote defaults with a small miner table
// (kTapParameters) and the test's remote values, a one-model catalogue ("M", block type "A" of 10
// details priced 10 coins each at the first quarter), the progress service, analytics recorded in
// memory, and the five economy services built in the Game scene's binding order. Destroying a launch
// without Stop() is a process killed: only what was saved is on disk.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "common/DataContainer.h"
#include "common/SaveTypes.h"
#include "config/FakeRemoteConfigProvider.h"
#include "config/GameRemoteConfig.h"
#include "config/ShippedRemoteDefaults.h"
#include "economy/BalanceFixtures.h"
#include "economy/EconomyController.h"
#include "economy/LevelupModel.h"
#include "economy/Miner.h"
#include "economy/MinerBoostModel.h"
#include "economy/MinerLevelModel.h"
#include "economy/TapProgressBarSettings.h"
#include "economy/balance/AllBalanceData.h"
#include "economy/balance/BalanceProvider.h"
#include "frame/MonoEventsBroadcaster.h"
#include "gameplay/DataController.h"
#include "gameplay/IBlockPlacedSource.h"
#include "gameplay/LocationData.h"
#include "gameplay/data/PlayerData.h"
#include "gameplay/input/IPlayerInput.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Preferences.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/World.h"
#include "platform/json/Readers.h"
#include "platform/sdk/analytics/AttributionSdk.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/tasks/Scheduler.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/IAnalytics.h"
#include "services/haptics/TapticController.h"
#include "services/version/AppVersionComparerService.h"
#include "support/TestEnvironment.h"

namespace economytest {

// The miner table of the tests: start tap income 2, first threshold 10 coins/s, upgrades cost 30 x
// their threshold, each upgrade doubles the threshold, a finished model multiplies it by 1.5, a level
// taps for half its threshold.
inline constexpr const char* kTapParameters = R"({"value": [{"BalanceId": "balance_new", "TapIncomeData": {
  "startTapIncome": 2, "startRequiredIdleProfit": 10, "minerUpgradeDelayWhenUserJoinedFirstTime": 60,
  "minerUpgradeFrequency": 120, "minerBoostCostCoefficient": 30, "requiredIdleProfitCoefficientWhenModelFinished": 1.5,
  "requiredIdleProfitCoefficientWhenTapBoosted": 2, "tapIncomeCoefficient": 0.5}}]})";

using RemoteValues = std::initializer_list<std::pair<const char*, game::config::RemoteValue>>;

// The remote record of the economy tests, constructed on `provider`: the shipped defaults with the test
// miner table (kTapParameters) as balance "balance_new", then `assetPatch` (members of the asset that
// the test's content has otherwise), and the test's remote values.
inline void StartTestRemote(game::config::GameRemoteConfig& remote, testsupport::FakeRemoteConfigProvider& provider,
                            RemoteValues values, const std::string& assetPatch = {}) {
  testsupport::LoadShippedRemoteDefaults(remote);
  const std::string testContent =
      nlohmann::json{{"tapIncomeData", kTapParameters}, {"currentBalanceId", "balance_new"}}.dump();
  EXPECT_TRUE(platform::json::ReadExact(testContent, remote));
  if (!assetPatch.empty()) {
    EXPECT_TRUE(platform::json::ReadExact(assetPatch, remote));
  }
  for (const auto& [key, value] : values) provider.values.insert_or_assign(key, value);
  remote.Construct(provider);
}

// Taps made by the test reach the tap listeners; the other gestures are not used here.
class FakePlayerInput : public game::gameplay::IPlayerInput {
 public:
  void Subscribe(game::gameplay::IInputListener&) override {}
  void Unsubscribe(game::gameplay::IInputListener&) override {}
  void SubscribeHold(game::gameplay::IHoldListener&) override {}
  void UnsubscribeHold(game::gameplay::IHoldListener&) override {}
  void SubscribeInputFinished(game::gameplay::IInputFinishedListener&) override {}
  void UnsubscribeInputFinished(game::gameplay::IInputFinishedListener&) override {}
  void SubscribeSwipe(game::gameplay::ISwipeListener&) override {}
  void UnsubscribeSwipe(game::gameplay::ISwipeListener&) override {}
  void SubscribeTap(game::gameplay::ITapListener& listener) override { taps.push_back(&listener); }
  void UnsubscribeTap(game::gameplay::ITapListener& listener) override { std::erase(taps, &listener); }
  void SubscribeZoom(game::gameplay::IZoomListener&) override {}
  void UnsubscribeZoom(game::gameplay::IZoomListener&) override {}
  void SetIsDisabled(bool) override {}

  void Tap(glm::vec2 position = {100.0f, 200.0f}) {
    for (auto* listener : std::vector(taps)) listener->OnTap(position);
  }

  std::vector<game::gameplay::ITapListener*> taps;
};

class FakeBlockPlacedSource : public game::gameplay::IBlockPlacedSource {
 public:
  BlockPlacedEvent& BlockPlaced() override { return event; }
  void Place(int count = 1) {
    for (int i = 0; i < count; ++i) event.Raise("A", game::gameplay::BlockIndexes{10, 1});
  }
  BlockPlacedEvent event;
};

struct TrackedEvent {
  std::string name;
  platform::core::ParamMap params;
};

class RecordingAnalytics : public game::services::IAnalyticsService {
 public:
  void Init() override {}
  void ShareData(bool) override {}
  void Track(std::string_view eventName, platform::core::ParamMap* parameters) override {
    events.push_back({std::string(eventName), parameters ? *parameters : platform::core::ParamMap{}});
  }
  std::vector<TrackedEvent> Named(std::string_view name) const {
    std::vector<TrackedEvent> found;
    for (const auto& e : events)
      if (e.name == name) found.push_back(e);
    return found;
  }
  std::vector<TrackedEvent> events;
};

class EconomyEnv {
 public:
  EconomyEnv() {
    world.Scenes().Register("Test", [](platform::engine::SceneSetup&) {});
    world.Scenes().LoadSceneAsync("Test", platform::engine::LoadSceneMode::Additive);
    runtime.RunFrame();
    game::frame::MonoEventsBroadcaster::RegisterTemplate();
  }

  platform::core::Clock& Clock() { return platform::core::GetClock(); }

  testsupport::TempDir dir;
  platform::tasks::ScopedScheduler scheduler;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};
};

class EconomyLaunch {
 public:
  // `assetPatch`: members of the remote defaults' asset that this launch's content has otherwise.
  explicit EconomyLaunch(EconomyEnv& env, RemoteValues values = {}, const std::string& assetPatch = {})
      : env_(env),
        container(env.dir.Path() / "Saves", game::common::SaveTypes()),
        preferences(env.dir.Path() / "preferences.json"),
        attribution(preferences),
        broadcaster(platform::engine::GetTemplates()
                        .Find(game::frame::MonoEventsBroadcaster::kResourcePath)
                        .Instantiate<game::frame::MonoEventsBroadcaster>()) {
    container.RegisterSaveable(std::make_unique<game::common::UserInventory>())
        .RegisterSaveable(std::make_unique<game::common::UserData>())
        .RegisterSaveable(std::make_unique<game::gameplay::PlayerData>());
    StartTestRemote(remote, provider, values, assetPatch);
    table.Add(game::economy::LevelBalance("M")).Add(testsupport::Block("A", 10, 1, 1));
    location = game::gameplay::LocationData::FromJson(
        R"({"floorData": [{"levelDatas": [{"levelId": "M", "reference": "models/M.json", "initialState": 3}]}]})");
    EXPECT_TRUE(location);
    data = std::make_unique<game::gameplay::DataController>(container, *location, balance);
    data->Initialize();
    balance.Initialize();
    analytics = std::make_unique<game::services::GameAnalytics>(analyticsService, *data, remote, attribution);
    taptic = std::make_unique<game::services::TapticController>(vibration, *data, haptics);
    taptic->Initialize();
    // The Game scene's economy, created as the container creates it.
    level = std::make_unique<game::economy::MinerLevelModel>(*data, remote);
    miner = std::make_unique<game::economy::Miner>(input, bar, *taptic, profile, *level);
    boost = std::make_unique<game::economy::MinerBoostModel>(*data, profile, *analytics, *level);
    economy = std::make_unique<game::economy::EconomyController>(*data, balance, broadcaster, profile, remote,
                                                                 *analytics, *miner, *boost);
    levelup = std::make_unique<game::economy::LevelupModel>(placed, *data, remote, *analytics);
  }

  // The Game scene's Initialize calls, in binding order.
  void Start() {
    level->Initialize();
    economy->Initialize();
    miner->Initialize();
    boost->Initialize();
    levelup->Initialize();
  }
  // The scene ends: Dispose in reverse binding order.
  void Stop() {
    levelup->Dispose();
    boost->Dispose();
    miner->Dispose();
    economy->Dispose();
  }

  // One frame: the clock, then the project context's ticks, then the Game scene's.
  void Frame(float dt) {
    platform::core::GetClock().BeginFrame(dt);
    data->Tick();
    economy->Tick();
    miner->Tick();
  }
  // Frames of dt until `seconds` of game time have passed.
  void Run(double seconds, float dt = 0.1f) {
    const double end = platform::core::GetClock().TimeSinceStart() + seconds - 1e-9;
    while (platform::core::GetClock().TimeSinceStart() < end) Frame(dt);
  }
  // Focus loss and gain through the application, as a phone app goes to the background and back.
  void Minimise() { env_.world.GetApplication().EnterBackground(); }
  void Restore() { env_.world.GetApplication().ReturnToForeground(); }

  // A current model "M" with `placed` of its 10 details of "A" placed.
  void ShowModel(int placed) {
    game::gameplay::PlayerData& player = data->PlayerData();
    player.lastLevelId = "M";
    auto& blocks = data->FindModelProgress("M")->allLevelBlockProgress.emplace();
    blocks.emplace_back().SetId("A");
    blocks.back().SetBlockIndexes({10, placed});
  }

  game::gameplay::EconomyData& Economy() { return data->PlayerData().economyData; }
  double Coins() const { return profile.GetCurrencyCount(game::common::Currencies::COINS); }
  double Rubies() const { return profile.GetCurrencyCount("ruby"); }
  void SetCoins(double amount) {
    profile.ResetWallet(game::common::Currencies::COINS);
    if (amount > 0) profile.TryUpdateWallet(game::common::Currencies::COINS, amount);
  }
  void Update(RemoteValues values) {
    for (const auto& [key, value] : values) provider.values.insert_or_assign(key, value);
    remote.UpdateFields(true);
  }

 private:
  EconomyEnv& env_;

 public:
  game::common::DataContainer container;
  game::common::BaseUserProfileModel profile{container};
  testsupport::FakeRemoteConfigProvider provider;
  game::config::GameRemoteConfig remote;
  game::economy::AllBalanceData table;
  game::services::AppVersionComparerService versions{remote, "1.0.0"};
  game::economy::BalanceProvider balance{remote, table, versions};
  std::shared_ptr<game::gameplay::LocationData> location;
  platform::core::Preferences preferences;
  platform::sdk::AttributionSdk attribution;
  RecordingAnalytics analyticsService;
  game::frame::MonoEventsBroadcaster& broadcaster;
  game::services::VibrationSettings vibration;
  platform::sdk::Haptics haptics;
  FakePlayerInput input;
  FakeBlockPlacedSource placed;
  game::economy::TapProgressBarSettings bar;
  std::unique_ptr<game::gameplay::DataController> data;
  std::unique_ptr<game::services::GameAnalytics> analytics;
  std::unique_ptr<game::services::TapticController> taptic;
  std::unique_ptr<game::economy::MinerLevelModel> level;
  std::unique_ptr<game::economy::Miner> miner;
  std::unique_ptr<game::economy::MinerBoostModel> boost;
  std::unique_ptr<game::economy::EconomyController> economy;
  std::unique_ptr<game::economy::LevelupModel> levelup;
};

}  // namespace economytest
