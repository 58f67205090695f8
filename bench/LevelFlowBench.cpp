// The level flow in the Game scene as the game composes it (the project installers and the Game
// scene's builder and installer), on the largest shipped model:
//   BM_PurchaseOnLargestModel   one bought detail: the click signal, the payment, the fly-in, the camera,
//                               the block-placed listeners, the income, the progress check and reports;
//   BM_FastPassFrame/<fps>      one frame of a build button held at the shipped maximum rate, at 30 and
//                               60 frames a second: its k or 2k purchases and everything else the frame
//                               runs; the counter "worst_ms" is the slowest frame seen, "per_frame" the
//                               purchases a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "config/GameRemoteConfig.h"
#include "foundation/FPSProvider.h"
#include "foundation/Signals.h"
#include "frame/GameScenes.h"
#include "frame/ProjectInstallers.h"
#include "frame/ProjectSdks.h"
#include "gameplay/DataController.h"
#include "gameplay/LocationData.h"
#include "gameplay/ModelFile.h"
#include "gameplay/blockplacing/BlockPlacingSettingsModel.h"
#include "gameplay/buildbutton/BuildButtonTemplates.h"
#include "gameplay/buildbutton/ButtonView.h"
#include "gameplay/level/GameController.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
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
#include "platform/widgets/Automation.h"
#include "platform/widgets/Widgets.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioSetup.h"
#include "services/audio/SoundLibrary.h"

namespace {

namespace core = platform::core;
namespace engine = platform::engine;
namespace widgets = platform::widgets;

// The id of the shipped model with the most details.
std::string LargestModel() {
  const auto content = core::ContentFolder();
  auto location = game::gameplay::LocationData::Load(content / game::gameplay::LocationData::kContentPath);
  std::string best;
  int most = -1;
  for (const auto& floor : location->FloorData())
    for (const auto& level : floor.LevelDatas()) {
      game::gameplay::ModelFile file;
      const auto text = core::ReadTextFile(content / level->reference);
      if (!text || !game::gameplay::ReadModelFile(*text, file)) continue;
      if (file.DetailCount() > most) most = file.DetailCount(), best = level->ModelId();
    }
  return best;
}

class SdksInstaller : public platform::di::Installer {
 public:
  explicit SdksInstaller(game::frame::ProjectSdks sdks) : sdks_(sdks) {}
  void InstallBindings(platform::di::Container& c) override {
    c.Bind<game::frame::ProjectSdks>().FromInstance(std::make_unique<game::frame::ProjectSdks>(sdks_));
  }

 private:
  game::frame::ProjectSdks sdks_;
};

// The project context with the game's installers, the Game scene loaded, the largest model started
// and a wallet that never runs out.
struct GameRig {
  GameRig() {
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
    adsSettings.autoClose = true;
    ads = std::make_unique<platform::sdk::AdsSdk>(adsSettings);
    project.AddInstaller(std::make_unique<SdksInstaller>(
        game::frame::ProjectSdks{*backend, *analytics, haptics, *ads, notifications, review}));
    for (auto& make : game::frame::ProjectInstallers()) project.AddInstaller(make());
    world.Scenes().Register("Game", game::frame::BuildGameScene);
    world.Scenes().StartProjectContext(project);
    world.Scenes().LoadSceneAsync("Game", engine::LoadSceneMode::Additive);
    runtime.RunFrame();
    auto task = Game().StartLevel(model, false);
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
    core::DeleteFolder(dir);
  }

  platform::di::Container& Context() {
    return world.Scenes().ContextOf(*world.Scenes().GetSceneByName("Game"))->GetContainer();
  }
  template <class T>
  T& Get() {
    return Context().Resolve<T>();
  }
  game::gameplay::GameController& Game() { return Get<game::gameplay::GameController>(); }
  game::gameplay::DataController& Data() { return Get<game::gameplay::DataController>(); }
  // The first block type with a detail left, or "" when the model is complete.
  std::string NextType() {
    for (const auto& entry : *Data().CurrentModelProgress().allLevelBlockProgress)
      if (!entry.GetBlockIndexes().IsFinished()) return entry.Id();
    return {};
  }

  platform::tasks::ScopedScheduler scheduler;
  std::filesystem::path dir;
  engine::World world;
  engine::Runtime runtime{world};
  widgets::EventSystem events{&runtime};
  std::uint64_t tweenHook = platform::tween::Install(runtime);
  std::unique_ptr<platform::sdk::BackendSdk> backend;
  std::unique_ptr<platform::sdk::AnalyticsSdks> analytics;
  std::unique_ptr<platform::sdk::AdsSdk> ads;
  platform::sdk::Haptics haptics;
  platform::sdk::LocalNotifications notifications;
  platform::sdk::StoreReview review;
  platform::di::Context project{"Project"};
  std::string model = LargestModel();
  bool started = false;
};

void BM_PurchaseOnLargestModel(benchmark::State& state) {
  GameRig rig;
  if (!rig.started) {
    state.SkipWithError("the model did not start");
    return;
  }
  auto& bus = rig.Get<platform::di::SignalBus>();
  int bought = 0;
  for (auto _ : state) {
    const std::string id = rig.NextType();
    if (id.empty()) {
      state.SkipWithError("the model is complete: fewer iterations");
      break;
    }
    bus.Fire(game::foundation::OnButtonViewClickSignal{id});
    ++bought;
  }
  state.SetLabel(rig.model + ", " + std::to_string(bought) + " details");
}
BENCHMARK(BM_PurchaseOnLargestModel)->Iterations(1400)->Unit(benchmark::kMicrosecond);

void BM_FastPassFrame(benchmark::State& state) {
  GameRig rig;
  if (!rig.started) {
    state.SkipWithError("the model did not start");
    return;
  }
  const float dt = 1.0f / static_cast<float>(state.range(0));
  // A build button as the play screen makes it: each request is a click signal.
  widgets::RectTransform& canvas = widgets::CreateUiObject("Canvas", nullptr);
  canvas.GetGameObject().AddComponent<widgets::Canvas>();
  canvas.GetGameObject().AddComponent<widgets::CanvasScaler>();
  auto& button = engine::GetTemplates()
                     .Find(game::gameplay::BuildButtonTemplates::kBuildButton)
                     .Instantiate<game::gameplay::ButtonView>(&canvas);
  auto& bus = rig.Get<platform::di::SignalBus>();
  button.SetupSettings(rig.Get<game::gameplay::BlockPlacingSettingsModel>(), rig.Get<game::foundation::FPSProvider>(),
                       rig.Get<game::services::AudioManager>(), bus);
  int requests = 0;
  button.ClickButton.Add([&](std::string) {
    ++requests;
    const std::string id = rig.NextType();
    if (!id.empty()) bus.Fire(game::foundation::OnButtonViewClickSignal{id});
  });
  rig.runtime.RunFrame(dt);
  const glm::vec2 centre = *widgets::Automation::ScreenCentre(button.button->GetGameObject());
  rig.world.GetInput().TouchDown(0, centre);
  auto& model = rig.Get<game::gameplay::BlockPlacingSettingsModel>();
  const auto top = static_cast<float>(rig.Get<game::config::GameRemoteConfig>().blockPlacingMaxHoldCount);
  for (int i = 0; i < 20000 && model.CurrentHoldCount() < top; ++i) rig.runtime.RunFrame(dt);

  double worst = 0.0;
  int frames = 0;
  const int before = requests;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    rig.runtime.RunFrame(dt);
    worst =
        std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    ++frames;
  }
  state.counters["worst_ms"] = worst;
  state.counters["per_frame"] = static_cast<double>(requests - before) / std::max(1, frames);
  state.counters["rate"] = model.CurrentHoldCount();
  if (rig.NextType().empty()) state.SkipWithError("the model was completed during the run: fewer iterations");
  rig.world.GetInput().TouchUp(0, centre);
  rig.runtime.RunFrame(dt);
  // The button goes before the services it was given, as the Ui scene ends before the Game scene.
  engine::DestroyImmediate(&canvas.GetGameObject());
}
BENCHMARK(BM_FastPassFrame)->Arg(30)->Arg(60)->Iterations(240)->Unit(benchmark::kMicrosecond);

}  // namespace
