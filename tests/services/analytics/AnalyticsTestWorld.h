#pragma once
// The project-wide context of the game as far as analytics needs it, for the analytics tests: the save
// container, the profile, the backend with its readiness check, the remote configuration, the version
// comparer, the progress service over a small catalogue and the analytics installer, over simulated SDKs
// that write their files into a temporary data folder.
//
// AnalyticsEnv is the machine: data folder, scheduler, engine world with a loaded scene. A Launch is one
// run of the program on it (its own SDK stand-ins and context); destroying a Launch and making another
// is a restart that keeps the files.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/BaseUserProfileModel.h"
#include "common/DataContainer.h"
#include "common/SaveSystemInstaller.h"
#include "common/UserProfileInstaller.h"
#include "config/GameRemoteConfig.h"
#include "config/RemoteConfigInstaller.h"
#include "economy/balance/AllBalanceData.h"
#include "frame/MonoEventsBroadcaster.h"
#include "gameplay/DataController.h"
#include "gameplay/DataControllerInstaller.h"
#include "gameplay/LocationData.h"
#include "gameplay/data/PlayerData.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Preferences.h"
#include "platform/di/Context.h"
#include "platform/engine/Bindings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/sdk/analytics/AnalyticsSdks.h"
#include "platform/sdk/backend/BackendSdk.h"
#include "platform/sdk/referrer/InstallReferrer.h"
#include "platform/tasks/Scheduler.h"
#include "services/analytics/AnalyticsInstaller.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/GameAnalytics.h"
#include "services/backend/BackendService.h"
#include "services/backend/IntegrationInstaller.h"
#include "services/version/AppVersionComparerInstaller.h"
#include "support/TestEnvironment.h"

namespace analyticstest {

// Three floors: House, Barn | Mill | Tower, Boat.
inline constexpr const char* kCatalogue = R"({"floorData": [
  {"levelDatas": [{"levelId": "House", "reference": "models/House.json", "initialState": 3},
                  {"levelId": "Barn", "reference": "models/Barn.json", "initialState": 1}]},
  {"levelDatas": [{"levelId": "Mill", "reference": "models/Mill.json", "initialState": 1}]},
  {"levelDatas": [{"levelId": "Tower", "reference": "models/Tower.json", "initialState": 1},
                  {"levelId": "Boat", "reference": "models/Boat.json", "initialState": 1}]}]})";

// Registers the player's progress record, as the app shell does when it starts.
class PlayerDataInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.Resolve<game::common::DataContainer>().RegisterSaveable(std::make_unique<game::gameplay::PlayerData>());
  }
};

// The app shell's focus and pause events (the social network follows pause through them), on a new
// object of the test scene.
class BroadcasterInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<game::frame::MonoEventsBroadcaster>()
        .FromMethod([](platform::di::Container& c) {
          return &platform::engine::bind::OnNewObject<game::frame::MonoEventsBroadcaster>(c);
        })
        .AsSingle();
  }
};

struct LaunchOptions {
  platform::sdk::BackendSdkSettings backend{};
  platform::sdk::InstallReferrerSettings referrer{};
  platform::sdk::SocialSdkSettings social{true, 0};
  game::services::AnalyticsKeys keys{"ios-key", "android-key", "DeveloperKey0000000000", "metrics-key"};
  bool backendWaitsForSwitch = false;  // the program's backend analytics (AnalyticsSdks.h)
  // False: the test's own installers register the player record (the app shell does in the game).
  bool registerPlayerData = true;
  // Installers of the test, attached after the analytics ones.
  std::vector<std::shared_ptr<platform::di::Installer>> more;

  LaunchOptions() { backend.readinessDelay = std::chrono::hours(1); }  // not ready unless a test says so
};

class AnalyticsEnv {
 public:
  AnalyticsEnv() {
    world.Scenes().Register("Test", [](platform::engine::SceneSetup&) {});
    world.Scenes().LoadSceneAsync("Test", platform::engine::LoadSceneMode::Additive);
    runtime.RunFrame();
  }
  ~AnalyticsEnv() { platform::sdk::SetInstallReferrer(nullptr); }

  testsupport::TempDataFolder dir;
  platform::tasks::ScopedScheduler scheduler;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};

  std::filesystem::path AnalyticsFolder() const { return dir.Path() / "analytics"; }
  void Frames(double seconds, float dt = 0.1f) { runtime.RunFor(seconds, dt); }
};

class Launch {
 public:
  explicit Launch(AnalyticsEnv& env, LaunchOptions options = {})
      : env_(env),
        preferences(env.dir.Path() / "preferences.json"),
        backendSdk(options.backend),
        sdks(platform::sdk::AnalyticsSdkSettings{env.AnalyticsFolder(), true, options.social,
                                                 options.backendWaitsForSwitch},
             &preferences) {
    platform::sdk::SetInstallReferrer(std::make_unique<platform::sdk::InstallReferrer>(options.referrer));
    auto catalogue = game::gameplay::LocationData::FromJson(kCatalogue);
    EXPECT_TRUE(catalogue);
    std::shared_ptr<game::economy::AllBalanceData> balance =
        game::economy::AllBalanceData::Load(testsupport::ContentDir() / game::economy::AllBalanceData::kContentPath);
    EXPECT_TRUE(balance);
    context.AddInstaller(std::make_unique<BroadcasterInstaller>());
    context.AddInstaller(std::make_unique<game::common::SaveSystemInstaller>());
    context.AddInstaller(std::make_unique<game::common::UserProfileInstaller>());
    context.AddInstaller(std::make_unique<game::services::IntegrationInstaller>(backendSdk));
    context.AddInstaller(std::make_unique<game::config::RemoteConfigInstaller>());
    context.AddInstaller(std::make_unique<game::services::AnalyticsInstaller>(sdks, options.keys));
    context.AddInstaller(std::make_unique<game::services::AppVersionComparerInstaller>());
    context.AddInstaller(std::make_unique<game::gameplay::DataControllerInstaller>(catalogue, balance));
    if (options.registerPlayerData) context.AddInstaller(std::make_unique<PlayerDataInstaller>());
    for (const auto& installer : options.more) context.AddInstaller(*installer);
    more_ = options.more;
    context.Start();
  }

  platform::di::Container& Container() { return context.GetContainer(); }
  game::services::AnalyticsService& Service() {
    return dynamic_cast<game::services::AnalyticsService&>(Container().Resolve<game::services::IAnalyticsService>());
  }
  game::services::GameAnalytics& Game() { return Container().Resolve<game::services::GameAnalytics>(); }
  game::gameplay::DataController& Data() { return Container().Resolve<game::gameplay::DataController>(); }
  game::common::BaseUserProfileModel& Wallet() { return Container().Resolve<game::common::BaseUserProfileModel>(); }
  game::config::GameRemoteConfig& Remote() { return Container().Resolve<game::config::GameRemoteConfig>(); }
  game::services::BackendService& Backend() { return Container().Resolve<game::services::BackendService>(); }
  // Saves and waits for the files, as a later launch reads them.
  void Save() {
    auto& container = Container().Resolve<game::common::DataContainer>();
    container.Save();
    container.WaitForWrites();
  }

  // Waits (real time, bounded) for the backend's readiness check to answer on its worker thread.
  bool WaitForBackend() {
    for (int i = 0; i < 2000 && !Backend().IsBackendInitialized(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return Backend().IsBackendInitialized();
  }

 private:
  AnalyticsEnv& env_;
  std::vector<std::shared_ptr<platform::di::Installer>> more_;

 public:
  platform::core::Preferences preferences;
  platform::sdk::BackendSdk backendSdk;
  platform::sdk::AnalyticsSdks sdks;
  platform::di::Context context{"Project"};
};

}  // namespace analyticstest
