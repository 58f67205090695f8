#pragma once
// The Game scene as the game builds it (frame::BuildGameScene: the stage, the fabric, the audio, and
// GameSceneInstaller with every row), over a small project context of the test's own: the saves in a
// temporary folder, the shipped remote defaults with the test's values, a catalogue of small model files
// written into a temporary content folder (modeltest::ModelJson: block type i lays its details along
// x in row i), a balance of 10 coins a detail at the first quarter, analytics recorded in memory, the
// signal bus and the event broadcaster. Sound goes to a playback log, haptics to the recorder, the
// notifications to a memory-only stand-in.
//
//   LevelScene s({{"M", {{"A", 10}, {"B", 47}}}});
//   s.Open();
//   s.Start("M");          // StartLevel, run until it is done (and its 100 ms report)
//   s.SetCoins(1e9);
//   s.Buy("A", 3);         // three OnButtonViewClickSignal
//   s.Run(5.0);            // frames of 1/60 s
//   s.OpenUi();            // the Ui scene as the game builds it (its location screen starts)
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "common/DataContainer.h"
#include "common/SaveTypes.h"
#include "common/UserData.h"
#include "common/UserInventory.h"
#include "config/FakeRemoteConfigProvider.h"
#include "config/GameRemoteConfig.h"
#include "economy/BalanceFixtures.h"
#include "economy/EconomyWorld.h"
#include "economy/balance/AllBalanceData.h"
#include "economy/balance/BalanceProvider.h"
#include "foundation/Signals.h"
#include "frame/GameScenes.h"
#include "frame/GeolocationManager.h"
#include "frame/MonoEventsBroadcaster.h"
#include "frame/SupportSettings.h"
#include "gameplay/DataController.h"
#include "gameplay/DetailCreationFabric.h"
#include "gameplay/DetailView.h"
#include "gameplay/LocationData.h"
#include "gameplay/ModelTemplateLoader.h"
#include "gameplay/ModelTestSupport.h"
#include "gameplay/ModelView.h"
#include "gameplay/OneTypeBlockView.h"
#include "gameplay/data/PlayerData.h"
#include "gameplay/level/GameController.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Preferences.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Bindings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/json/Readers.h"
#include "platform/sdk/analytics/AttributionSdk.h"
#include "platform/sdk/analytics/BackendAnalyticsSdk.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/sdk/notifications/LocalNotifications.h"
#include "platform/sdk/review/StoreReview.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/EventSystem.h"
#include "services/ads/AdsService.h"
#include "services/ads/IAdsAdapter.h"
#include "services/ads/QuietAdsAdapter.h"
#include "services/analytics/GameAnalytics.h"
#include "services/audio/AudioPlaybackLog.h"
#include "services/audio/AudioSetup.h"
#include "services/audio/SoundIds.h"
#include "services/version/AppVersionComparerService.h"
#include "support/TestEnvironment.h"
#include "ui/hud/ResourceWidgetDataProvider.h"

namespace leveltest {

using adstest::QuietAdsAdapter;
using economytest::RecordingAnalytics;
using economytest::RemoteValues;
using modeltest::BlockSpec;

struct FixtureModel {
  std::string id;
  std::vector<BlockSpec> blocks;
  int floor = 0;
  int initialState = 3;  // Unlocked
};

class LevelScene {
 public:
  // `rootFolder`: the folder of the saves, the preferences and the model files (default: a temporary one); a
  // second scene over the same root is the game launched again.
  explicit LevelScene(std::vector<FixtureModel> models, RemoteValues values = {}, std::filesystem::path rootFolder = {})
      : models_(std::move(models)),
        root(rootFolder.empty() ? dir.Path() : std::move(rootFolder)),
        container(this->root / "Saves", game::common::SaveTypes()),
        preferences(this->root / "preferences.json"),
        attribution(preferences) {
    world.GetInput().SetScreenSize(1080, 1920);
    world.GetAudio().SetBackend(&sound);
    auto clip = [&](const char* name, float seconds) {
      world.GetResources().Add<platform::engine::AudioClip>(
          name, std::make_shared<platform::engine::AudioClip>(name, seconds));
    };
    namespace SoundIds = game::services::SoundIds;
    for (const char* name : SoundIds::Confetti) clip(name, 1.5f);
    clip(SoundIds::TileLoop, 0.6f);
    clip(SoundIds::Music, 16.0f);
    clip(SoundIds::ButtonClick, 0.1f);
    clip(SoundIds::IncomeBonus, 1.0f);
    game::services::AudioSetup::RegisterSoundSourceTemplate();

    const std::filesystem::path content = this->root / "content";
    game::gameplay::ModelTemplateLoader::Current().SetContentRoot(content);
    std::string floors;
    int lastFloor = -1;
    for (const FixtureModel& m : models_) {
      EXPECT_TRUE(
          platform::core::WriteTextFile(content / "models" / (m.id + ".json"), modeltest::ModelJson(m.id, m.blocks)));
      auto& level = table.Add(game::economy::LevelBalance(m.id));
      for (const BlockSpec& b : m.blocks) level.Add(testsupport::Block(b.id, 10, 1, 1));
      if (m.floor != lastFloor) {
        floors += std::string(lastFloor < 0 ? "" : "]}, ") + R"({"levelDatas": [)";
        lastFloor = m.floor;
      } else {
        floors += ", ";
      }
      floors += R"({"levelId": ")" + m.id + R"(", "reference": "models/)" + m.id + R"(.json", "initialState": )" +
                std::to_string(m.initialState) + "}";
    }
    location = game::gameplay::LocationData::FromJson(R"({"floorData": [)" + floors + "]}]}");
    EXPECT_TRUE(location);

    container.RegisterSaveable(std::make_unique<game::common::UserInventory>())
        .RegisterSaveable(std::make_unique<game::common::UserData>())
        .RegisterSaveable(std::make_unique<game::gameplay::PlayerData>());
    economytest::StartTestRemote(remote, provider, values);
  }

  ~LevelScene() {
    runtime.Shutdown();
    project.End();
    world.GetAudio().SetBackend(nullptr);
  }

  // Starts the project context and loads the Game scene; `extra` adds bindings to the project.
  void Open() {
    project.AddInstaller(std::make_unique<ProjectInstaller>(*this));
    world.Scenes().Register("Game", game::frame::BuildGameScene);
    world.Scenes().StartProjectContext(project);
    world.Scenes().LoadSceneAsync("Game", platform::engine::LoadSceneMode::Additive);
    runtime.RunFrame();
    ASSERT_NE(scene(), nullptr) << "the Game scene did not start";
  }

  // Loads the Ui scene (frame::BuildUiScene) over the Game scene, as the loading flow does; run after
  // Open.
  void OpenUi() {
    platform::engine::SceneOptions options;
    options.parentScene = "Game";
    world.Scenes().Register("Ui", game::frame::BuildUiScene, options);
    world.Scenes().LoadSceneAsync("Ui", platform::engine::LoadSceneMode::Additive);
    runtime.RunFrame();
    ASSERT_NE(uiScene(), nullptr) << "the Ui scene did not start";
  }
  platform::engine::Scene* uiScene() { return world.Scenes().GetSceneByName("Ui"); }
  platform::di::Container& UiContext() {
    platform::engine::Scene* ui = uiScene();
    if (!ui || !world.Scenes().ContextOf(*ui)) throw std::runtime_error("the Ui scene did not start");
    return world.Scenes().ContextOf(*ui)->GetContainer();
  }

  platform::engine::Scene* scene() { return world.Scenes().GetSceneByName("Game"); }
  platform::di::Container& Context() { return world.Scenes().ContextOf(*scene())->GetContainer(); }
  template <class T>
  T& Get() {
    return Context().Resolve<T>();
  }
  game::gameplay::GameController& Game() { return Get<game::gameplay::GameController>(); }
  game::gameplay::DataController& Data() { return Get<game::gameplay::DataController>(); }
  game::gameplay::PlayerData& Player() { return Data().PlayerData(); }
  platform::di::SignalBus& Bus() { return Get<platform::di::SignalBus>(); }

  void Frame(float dt = 1.0f / 60.0f) { runtime.RunFrame(dt); }
  void Run(double seconds, float dt = 1.0f / 60.0f) { runtime.RunFor(seconds, dt); }

  // Runs frames until the task is done (template files are read on worker threads).
  template <class T>
  void RunUntilDone(const platform::tasks::Task<T>& task, int limit = 3000) {
    for (int i = 0; i < limit && !task.IsCompleted(); ++i) {
      Frame();
      if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(task.IsCompleted()) << "the task did not finish";
  }

  // StartLevel, run to its end and past its first-start report; then, as the location screen does, the
  // model is InProgress unless it is finished.
  void Start(const std::string& id, bool isLaunch = false) {
    auto task = Game().StartLevel(id, isLaunch);
    RunUntilDone(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << "StartLevel(" << id << ") failed";
    auto& progress = Data().CurrentModelProgress();
    if (progress.state != game::gameplay::ModelState::Finished) progress.state = game::gameplay::ModelState::InProgress;
    Run(0.25);
  }

  void Buy(const std::string& id, int count = 1) {
    for (int i = 0; i < count; ++i) Bus().Fire(game::foundation::OnButtonViewClickSignal{id});
  }

  double Coins() const { return profile.GetCurrencyCount(game::common::Currencies::COINS); }
  void SetCoins(double amount) {
    profile.ResetWallet(game::common::Currencies::COINS);
    if (amount > 0) profile.TryUpdateWallet(game::common::Currencies::COINS, amount);
  }

  // The shown model instance (under the fabric), or null.
  game::gameplay::ModelView* Shown() {
    auto& fabric = Get<game::gameplay::DetailCreationFabric>();
    for (auto* child : fabric.GetTransform().Children()) {
      auto& go = child->GetGameObject();
      if (auto* view = go.GetComponent<game::gameplay::ModelView>(); view && !go.IsPersistent()) return view;
    }
    return nullptr;
  }
  // The placed (shown) details of a block type of the shown model.
  int ShownDetails(const std::string& blockId) {
    game::gameplay::ModelView* view = Shown();
    game::gameplay::OneTypeBlockView* block = view ? view->FindBlock(blockId) : nullptr;
    if (!block) return -1;
    int shown = 0;
    for (auto* d : block->Details()) shown += d->GetGameObject().ActiveSelf() ? 1 : 0;
    return shown;
  }
  game::gameplay::BlockIndexes Indexes(const std::string& blockId) {
    return Data().CurrentModelProgress().GetBlockProgressData(blockId)->GetBlockIndexes();
  }

 private:
  class ProjectInstaller : public platform::di::Installer {
   public:
    explicit ProjectInstaller(LevelScene& s) : s_(s) {}
    void InstallBindings(platform::di::Container& c) override {
      namespace di = platform::di;
      c.Bind<game::common::DataContainer>().FromInstance(s_.container);
      c.Bind<game::common::BaseUserProfileModel>().FromInstance(s_.profile);
      c.Bind<game::config::GameRemoteConfig>().FromInstance(s_.remote);
      c.Bind<game::services::AppVersionComparerService>().FromInstance(s_.versions);
      // The Ui scene's support messenger takes these (no region is asked).
      c.Bind<game::frame::GeolocationManager>().FromInstance(std::make_unique<game::frame::GeolocationManager>(""));
      c.Bind<game::frame::SupportSettings>().FromInstance(std::make_unique<game::frame::SupportSettings>());
      c.Bind<platform::sdk::StoreReview>().FromInstance(s_.storeReview);
      // The Ui scene's HUD reads the wallet through these.
      c.Bind<game::ui::ResourceWidgetDataProvider>().AsTransient();
      c.Bind<game::economy::AllBalanceData>().FromInstance(s_.table);
      c.Bind<game::gameplay::LocationData>().FromInstance(*s_.location);
      c.BindInterfacesAndSelfTo<game::gameplay::DataController>().AsSingle().NonLazy();
      c.BindInterfacesAndSelfTo<game::economy::BalanceProvider>().AsSingle().NonLazy();
      c.Bind<game::services::IAnalyticsService>().FromInstance(s_.analyticsService);
      c.Bind<platform::sdk::AttributionSdk>().FromInstance(s_.attribution);
      c.Bind<game::services::GameAnalytics>().AsSingle();
      c.Bind<platform::sdk::Haptics>().FromInstance(s_.haptics);
      c.Bind<platform::sdk::LocalNotifications>().FromInstance(s_.notifications);
      c.Bind<platform::sdk::BackendAnalyticsSdk>().FromInstance(s_.backendAnalytics);
      c.Bind<game::services::IAdsAdapter>().FromInstance(s_.ads);
      c.BindInterfacesAndSelfTo<game::services::AdsService>().AsSingle().NonLazy();
      game::frame::MonoEventsBroadcaster::RegisterTemplate();
      c.Bind<game::frame::MonoEventsBroadcaster>()
          .FromMethod([](di::Container& c) {
            return &platform::engine::bind::FromTemplate<game::frame::MonoEventsBroadcaster>(
                c, platform::engine::GetTemplates().Find(game::frame::MonoEventsBroadcaster::kResourcePath));
          })
          .AsSingle()
          .NonLazy();
      game::foundation::BindSignalBus(c);
    }

   private:
    LevelScene& s_;
  };

  std::vector<FixtureModel> models_;

 public:
  testsupport::TempDir dir;
  std::filesystem::path root;
  platform::tasks::ScopedScheduler scheduler;
  platform::tween::ScopedTweenManager tweens;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};
  platform::widgets::EventSystem events{&runtime};
  std::uint64_t tweenHook = platform::tween::Install(runtime);
  game::services::AudioPlaybackLog sound;
  game::common::DataContainer container;
  game::common::BaseUserProfileModel profile{container};
  testsupport::FakeRemoteConfigProvider provider;
  game::config::GameRemoteConfig remote;
  game::economy::AllBalanceData table;
  game::services::AppVersionComparerService versions{remote, "1.0.0"};
  std::shared_ptr<game::gameplay::LocationData> location;
  platform::core::Preferences preferences;
  platform::sdk::AttributionSdk attribution;
  RecordingAnalytics analyticsService;
  platform::sdk::Haptics haptics;
  platform::sdk::LocalNotifications notifications;  // the Game scene's notification manager
  platform::sdk::StoreReview storeReview;           // the Ui scene's rate-us manager
  platform::sdk::BackendAnalyticsSdk backendAnalytics;
  QuietAdsAdapter ads;
  platform::di::Context project{"Project"};
};

}  // namespace leveltest
