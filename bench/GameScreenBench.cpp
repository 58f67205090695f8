// The play screen's list as the game composes it (the project installers, the Game and Ui scenes with
// their builders and installers), on the Train (12 block types):
//   BM_RefreshAfterADetail   what the screen does after one bought detail: the states, order, cost and
//                            count of the list and the HUD's income (BlockPlaced), then the interactable
//                            flags (the wallet change); a held button does it for every request, up to
//                            2k times a frame;
//   BM_RebuildForAModel      the list built again for the loaded model (FinishLoading).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "frame/GameScenes.h"
#include "frame/ProjectInstallers.h"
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
#include "ui/gamescreen/GameScreenWindowController.h"
#include "ui/windows/WindowsController.h"

namespace {

namespace core = platform::core;
namespace engine = platform::engine;

constexpr const char* kModel = "Train";

class SdksInstaller : public platform::di::Installer {
 public:
  explicit SdksInstaller(game::frame::ProjectSdks sdks) : sdks_(sdks) {}
  void InstallBindings(platform::di::Container& c) override {
    c.Bind<game::frame::ProjectSdks>().FromInstance(std::make_unique<game::frame::ProjectSdks>(sdks_));
  }

 private:
  game::frame::ProjectSdks sdks_;
};

// The game's project context, the Game and Ui scenes loaded and the Train started, in progress.
struct ScreenRig {
  ScreenRig() {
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
    ads = std::make_unique<platform::sdk::AdsSdk>(
        platform::sdk::AdsSdkSettings::Load(core::ContentFolder() / platform::sdk::AdsSdkSettings::kContentPath));
    project.AddInstaller(std::make_unique<SdksInstaller>(
        game::frame::ProjectSdks{*backend, *analytics, haptics, *ads, notifications, review}));
    for (auto& make : game::frame::ProjectInstallers()) project.AddInstaller(make());
    world.Scenes().Register("Game", game::frame::BuildGameScene);
    world.Scenes().Register("Ui", game::frame::BuildUiScene, {.parentScene = "Game"});
    world.Scenes().StartProjectContext(project);
    project.GetContainer().Resolve<game::services::IAnalyticsService>().ShareData(true);
    world.Scenes().LoadSceneAsync("Game", engine::LoadSceneMode::Additive);
    runtime.RunFrame();
    world.Scenes().LoadSceneAsync("Ui", engine::LoadSceneMode::Additive);
    runtime.RunFrame();
    runtime.RunFrame();
    auto task = Ui().Resolve<game::gameplay::GameController>().StartLevel(kModel, false);
    for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
      runtime.RunFrame();
      if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    started = task.IsCompletedSuccessfully();
    if (!started) return;
    Ui().Resolve<game::gameplay::DataController>().CurrentModelProgress().state =
        game::gameplay::ModelState::InProgress;
    Ui().Resolve<game::common::BaseUserProfileModel>().TryUpdateWallet(game::common::Currencies::COINS, 1e30);
    runtime.RunFor(0.5);
    screen = Ui().Resolve<game::ui::WindowsController>().Find<game::ui::GameScreenWindowController>();
  }
  ~ScreenRig() {
    runtime.Shutdown();
    project.End();
    core::DeleteFolder(dir);
  }
  platform::di::Container& Ui() {
    return world.Scenes().ContextOf(*world.Scenes().GetSceneByName("Ui"))->GetContainer();
  }

  platform::tasks::ScopedScheduler scheduler;
  std::filesystem::path dir;
  engine::World world;
  engine::Runtime runtime{world};
  platform::widgets::EventSystem events{&runtime};
  std::uint64_t tweenHook = platform::tween::Install(runtime);
  std::unique_ptr<platform::sdk::BackendSdk> backend;
  std::unique_ptr<platform::sdk::AnalyticsSdks> analytics;
  std::unique_ptr<platform::sdk::AdsSdk> ads;
  platform::sdk::Haptics haptics;
  platform::sdk::LocalNotifications notifications;
  platform::sdk::StoreReview review;
  platform::di::Context project{"Project"};
  game::ui::GameScreenWindowController* screen = nullptr;
  bool started = false;
};

void BM_RefreshAfterADetail(benchmark::State& state) {
  ScreenRig rig;
  if (!rig.started || !rig.screen) {
    state.SkipWithError("the model did not start");
    return;
  }
  auto& progress = rig.Ui().Resolve<game::gameplay::DataController>().CurrentModelProgress();
  const auto& first = progress.allLevelBlockProgress->front();
  const std::string id = first.Id();
  const game::gameplay::BlockIndexes indexes = first.GetBlockIndexes();
  for (auto _ : state) {
    rig.screen->OnBlockPlaced(id, indexes);
    rig.screen->OnMoneyUpdate(1e30);
  }
  state.SetLabel(std::string(kModel) + ", " + std::to_string(progress.allLevelBlockProgress->size()) + " block types");
}
BENCHMARK(BM_RefreshAfterADetail)->Unit(benchmark::kMicrosecond);

void BM_RebuildForAModel(benchmark::State& state) {
  ScreenRig rig;
  if (!rig.started || !rig.screen) {
    state.SkipWithError("the model did not start");
    return;
  }
  for (auto _ : state) rig.screen->RebuildUI();
}
BENCHMARK(BM_RebuildForAModel)->Unit(benchmark::kMicrosecond);

}  // namespace
