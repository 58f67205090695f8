#pragma once
// The game as the frame composes it, for the benchmarks of play: the project installers on simulated
// SDKs, in a temporary data folder, on a simulated clock, with the shipped sounds; the Game scene loaded
// (and the Ui scene over it when asked), a model started and in progress, and a wallet that never runs
// out. `started` says whether the model started; a benchmark skips when it did not.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "frame/GameScenes.h"
#include "frame/ProjectSdks.h"
#include "gameplay/DataController.h"
#include "gameplay/data/ModelProgressData.h"
#include "gameplay/level/GameController.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/sdk/ads/AdsSdk.h"
#include "platform/sdk/analytics/AnalyticsSdks.h"
#include "platform/sdk/backend/BackendSdk.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/sdk/notifications/LocalNotifications.h"
#include "platform/sdk/review/StoreReview.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/EventSystem.h"
#include "services/analytics/IAnalytics.h"
#include "services/audio/AudioSetup.h"
#include "services/audio/SoundLibrary.h"
#include "support/GameProject.h"

namespace benchsupport {

struct GameRigOptions {
  std::string model;            // the model started
  bool ui = false;              // the Ui scene loaded over the Game scene
  bool shareAnalytics = false;  // the player agreed to analytics before the Game scene loaded
  bool autoCloseAds = false;    // a shown advertisement closes by itself
};

class GameRig {
 public:
  explicit GameRig(GameRigOptions options) : model(std::move(options.model)) {
    namespace core = platform::core;
    platform::log::SetConsoleEnabled(false);
    core::SetClock(std::make_unique<core::Clock>(core::Clock::Mode::Simulated));
    char folder[] = "/tmp/morvell-bench-XXXXXX";
    dir = mkdtemp(folder);
    core::SetDataFolder(dir);
    core::SetPreferences(std::make_unique<core::Preferences>(dir / "preferences.json"));
    game::services::SoundLibrary::RegisterSoundClips(world.GetResources(), core::ContentFolder());
    game::services::AudioSetup::RegisterSoundSourceTemplate();
    world.GetInput().SetScreenSize(1080, 1920);
    backend = std::make_unique<platform::sdk::BackendSdk>();
    platform::sdk::AnalyticsSdkSettings quiet;
    quiet.writeFiles = false;
    analytics = std::make_unique<platform::sdk::AnalyticsSdks>(quiet, &core::GetPreferences());
    platform::sdk::AdsSdkSettings adsSettings =
        platform::sdk::AdsSdkSettings::Load(core::ContentFolder() / platform::sdk::AdsSdkSettings::kContentPath);
    if (options.autoCloseAds) adsSettings.autoClose = true;
    ads = std::make_unique<platform::sdk::AdsSdk>(adsSettings);
    testsupport::AddGameProjectInstallers(
        project, game::frame::ProjectSdks{*backend, *analytics, haptics, *ads, notifications, review});
    world.Scenes().Register("Game", game::frame::BuildGameScene);
    if (options.ui) world.Scenes().Register("Ui", game::frame::BuildUiScene, {.parentScene = "Game"});
    world.Scenes().StartProjectContext(project);
    if (options.shareAnalytics) project.GetContainer().Resolve<game::services::IAnalyticsService>().ShareData(true);
    world.Scenes().LoadSceneAsync("Game", platform::engine::LoadSceneMode::Additive);
    runtime.RunFrame();
    if (options.ui) {
      world.Scenes().LoadSceneAsync("Ui", platform::engine::LoadSceneMode::Additive);
      runtime.RunFrame();
      runtime.RunFrame();
    }
    auto task = Get<game::gameplay::GameController>().StartLevel(model, false);
    for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
      runtime.RunFrame();
      if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    started = task.IsCompletedSuccessfully();
    if (!started) return;
    Data().CurrentModelProgress().state = game::gameplay::ModelState::InProgress;
    Get<game::common::BaseUserProfileModel>().TryUpdateWallet(game::common::Currencies::COINS, 1e30);
    runtime.RunFor(0.5);
  }
  ~GameRig() {
    runtime.Shutdown();
    project.End();
    platform::core::DeleteFolder(dir);
  }
  GameRig(const GameRig&) = delete;
  GameRig& operator=(const GameRig&) = delete;

  platform::di::Container& SceneContext(const char* scene) {
    return world.Scenes().ContextOf(*world.Scenes().GetSceneByName(scene))->GetContainer();
  }
  // The Game scene's context.
  platform::di::Container& Context() { return SceneContext("Game"); }
  // The Ui scene's context (only with GameRigOptions::ui).
  platform::di::Container& Ui() { return SceneContext("Ui"); }
  template <class T>
  T& Get() {
    return Context().Resolve<T>();
  }
  game::gameplay::DataController& Data() { return Get<game::gameplay::DataController>(); }

  platform::tasks::ScopedScheduler scheduler;
  std::filesystem::path dir;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};
  platform::widgets::EventSystem events{&runtime};
  std::uint64_t tweenHook = platform::tween::Install(runtime);
  std::unique_ptr<platform::sdk::BackendSdk> backend;
  std::unique_ptr<platform::sdk::AnalyticsSdks> analytics;
  std::unique_ptr<platform::sdk::AdsSdk> ads;
  platform::sdk::Haptics haptics;
  platform::sdk::LocalNotifications notifications;
  platform::sdk::StoreReview review;
  platform::di::Context project{"Project"};
  std::string model;
  bool started = false;
};

}  // namespace benchsupport
