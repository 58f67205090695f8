/*
 * Declares which objects make up the Game scene and how the container obtains them: by
 * constructing them, by finding a component in the scene, or by taking an instance prepared here.
 * Binding order matters because services created at start are made and initialised in that order,
 * while lazy ones wait until something asks for them. Settings and quest assets are loaded while
 * the bindings are being installed, whereas the scene lookups given as factory methods run when
 * the container needs their result. Two small helpers support this: one links two services after
 * both exist, the other guarantees a quest board container.
 */
#include "frame/GameSceneInstaller.h"

#include <memory>

#include "common/BaseUserProfileModel.h"
#include "common/DataContainer.h"
#include "config/GameRemoteConfig.h"
#include "economy/EconomyController.h"
#include "economy/LevelupModel.h"
#include "economy/Miner.h"
#include "economy/MinerBoostModel.h"
#include "economy/MinerLevelModel.h"
#include "economy/TapProgressBarSettings.h"
#include "economy/balance/BalanceProvider.h"
#include "foundation/FPSProvider.h"
#include "frame/ComponentEventsProviderView.h"
#include "frame/MonoEventsBroadcaster.h"
#include "frame/SettingsAsset.h"
#include "gameplay/CollectMoneyAnimationSettings.h"
#include "gameplay/DataController.h"
#include "gameplay/DetailCreationFabric.h"
#include "gameplay/IBlockPlacedSource.h"
#include "gameplay/blockplacing/BlockPlacingSettings.h"
#include "gameplay/blockplacing/BlockPlacingSettingsModel.h"
#include "gameplay/blockplacing/HoldButtonListener.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/camera/CameraView.h"
#include "gameplay/input/MobilePlayerInput.h"
#include "gameplay/input/PlayerInputSettings.h"
#include "gameplay/level/BlockPlacingController.h"
#include "gameplay/level/BlockPlacingView.h"
#include "gameplay/level/GameController.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/tutorial/TutorialController.h"
#include "gameplay/view/GameView.h"
#include "gameplay/view/LightView.h"
#include "platform/core/DataFolder.h"
#include "platform/di/Container.h"
#include "platform/engine/Bindings.h"
#include "platform/sdk/analytics/AttributionSdk.h"
#include "platform/sdk/analytics/BackendAnalyticsSdk.h"
#include "platform/sdk/haptics/Haptics.h"
#include "quests/AdsQuestsAvailableService.h"
#include "quests/AdsQuestsDataStorage.h"
#include "quests/LocationsQuestDataStorage.h"
#include "quests/QuestsAnalyticTracker.h"
#include "quests/QuestsBoardsContainer.h"
#include "quests/QuestsStorage.h"
#include "quests/QuestsSystemCore.h"
#include "services/ads/AdsService.h"
#include "services/ads/InterstitialActivator.h"
#include "ui/windows/BaseWindowView.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/UaAnalyticsController.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioSetup.h"
#include "services/haptics/TapticController.h"
#include "services/haptics/VibrationSettings.h"

namespace game::frame {

namespace di = platform::di;
namespace engine = platform::engine;

namespace {

// Hands the level flow's first start of each model to the automatic interstitial, which resets its play
// time then (and drops the subscription when it is disposed).
class FirstLevelStartLink : public di::IInitializable {
 public:
  using Deps = di::Deps<gameplay::GameController&, services::InterstitialActivator&>;
  FirstLevelStartLink(gameplay::GameController& game, services::InterstitialActivator& activator)
      : game_(game), activator_(activator) {}
  // Done at initialisation, not in the constructor, so the hookup takes its place in the
  // container's initialisation order, after the two services bound before it.
  void Initialize() override { activator_.AttachFirstLevelStart(game_.FirstLevelStart); }

 private:
  gameplay::GameController& game_;
  services::InterstitialActivator& activator_;
};

// The quest boards, read once as the engine resource of their name (a test may register its own first).
// A file that cannot be read is logged and the game goes on without boards: later chains are refused.
quests::QuestsBoardsContainer& QuestBoards() {
  auto& resources = engine::GetResources();
  const char* name = quests::QuestsBoardsContainer::kResourceName;
  // Adds the file loader only when the name is still free, so an earlier registration wins and a
  // second call does not add another factory.
  if (!resources.Contains<quests::QuestsBoardsContainer>(name)) {
    resources.AddFactory<quests::QuestsBoardsContainer>(name, [] {
      return quests::QuestsBoardsContainer::Load(platform::core::ContentFolder() /
                                                 quests::QuestsBoardsContainer::kContentPath);
    });
  }
  std::shared_ptr<quests::QuestsBoardsContainer> boards = resources.Load<quests::QuestsBoardsContainer>(name);
  if (!boards) {
    // An empty container takes the place of the failed load, so the dereference below never meets
    // a null pointer and services that need the boards can still be built.
    boards = std::make_shared<quests::QuestsBoardsContainer>();
    resources.Add<quests::QuestsBoardsContainer>(name, boards);
  }
  // The local shared pointer ends here, so the returned reference depends on the resource store
  // keeping its own share of the container.
  return *boards;
}

}  // namespace

void GameSceneInstaller::InstallBindings(di::Container& c) {
  // The factory lambdas capture this reference instead of the installer, so they depend on the
  // scene staying alive, not on the installer object.
  engine::Scene& scene = scene_;

  // frame rate
  c.BindInterfacesAndSelfTo<foundation::FPSProvider>().AsSingle().NonLazy();

  // quit provider
  c.Bind<ComponentEventsProviderView>()
      .FromMethod([&scene] { return &engine::bind::InScene<ComponentEventsProviderView>(scene); })
      .AsSingle()
      .NonLazy();

  // data
  c.Bind<gameplay::PlayerInputSettings>()
      .FromInstance(std::make_unique<gameplay::PlayerInputSettings>())
      .AsSingle()
      .NonLazy();
  c.Bind<services::VibrationSettings>()
      .FromInstance(std::make_unique<services::VibrationSettings>())
      .AsSingle()
      .NonLazy();
  // Passed by reference, unlike the settings above that are handed over as unique pointers: the
  // asset belongs to the resource store and the container only refers to it.
  c.Bind<gameplay::CollectMoneyAnimationSettings>()
      .FromInstance(LoadSettingsAsset<gameplay::CollectMoneyAnimationSettings>(
          gameplay::CollectMoneyAnimationSettings::kResourceName,
          gameplay::CollectMoneyAnimationSettings::kContentPath))
      .AsSingle()
      .NonLazy();
  // ClickEffectAnimationSettings
  c.Bind<gameplay::BlockPlacingSettings>().FromInstance(
      std::make_unique<gameplay::BlockPlacingSettings>(gameplay::BlockPlacingSettings::Shipped()));
  // WheelSettings
  c.Bind<economy::TapProgressBarSettings>().FromInstance(std::make_unique<economy::TapProgressBarSettings>());
  // Finds the component that BuildGameScene adds to the scene before it adds this installer;
  // without that object the lookup fails.
  c.Bind<gameplay::DetailCreationFabric>()
      .FromMethod([&scene] { return &engine::bind::InScene<gameplay::DetailCreationFabric>(scene); })
      .AsSingle()
      .NonLazy();

  // vibration
  c.BindInterfacesAndSelfTo<services::TapticController>().AsSingle().NonLazy();

  // input
  c.BindInterfacesAndSelfTo<gameplay::MobilePlayerInput>().AsSingle();

  // economy, in this order. The level-up progress hears placed blocks from the level flow's
  // IBlockPlacedSource (GameController, bound below).
  c.BindInterfacesAndSelfTo<economy::MinerLevelModel>().AsSingle().NonLazy();
  c.BindInterfacesAndSelfTo<economy::EconomyController>().AsSingle().NonLazy();
  c.BindInterfacesAndSelfTo<economy::Miner>().AsSingle().NonLazy();
  c.BindInterfacesAndSelfTo<economy::MinerBoostModel>().AsSingle().NonLazy();
  // Bound ahead of the source it listens to. This works because services are created after the
  // bindings are in place, so a dependency may be declared further down.
  c.BindInterfacesAndSelfTo<economy::LevelupModel>().AsSingle().NonLazy();

  // camera
  c.Bind<gameplay::CameraView>()
      .FromMethod([&scene] { return &engine::bind::InScene<gameplay::CameraView>(scene); })
      .AsSingle()
      .NonLazy();
  // Follows its view so that, at start, the scene component is found before the controller is
  // created.
  c.BindInterfacesAndSelfTo<gameplay::CameraController>().AsSingle().NonLazy();

  // main controllers
  c.Bind<gameplay::BlockPlacingView>()
      .FromMethod([&scene] { return &engine::bind::InScene<gameplay::BlockPlacingView>(scene); })
      .AsSingle()
      .NonLazy();
  c.BindInterfacesAndSelfTo<gameplay::BlockPlacingController>().AsSingle().NonLazy();
  c.Bind<gameplay::LightView>()
      .FromMethod([&scene] { return &engine::bind::InScene<gameplay::LightView>(scene); })
      .AsSingle()
      .NonLazy();
  c.BindInterfacesAndSelfTo<gameplay::LightController>().AsSingle().NonLazy();
  // This search runs during installation, not on demand, so the views must already be in the
  // scene. Each one found becomes a separate binding of the same type: two views give two
  // bindings, and none gives no binding and no error at this point.
  for (gameplay::GameView* view : engine::bind::AllInScene<gameplay::GameView>(scene))
    c.Bind<gameplay::GameView>().FromInstance(*view);
  c.BindInterfacesAndSelfTo<gameplay::TutorialController>().AsSingle().NonLazy();
  c.BindInterfacesAndSelfTo<gameplay::LevelController>().AsSingle().NonLazy();
  // Owns the FirstLevelStart event that the link below hands to the interstitial, and must
  // therefore stay bound in this container.
  c.BindInterfacesAndSelfTo<gameplay::GameController>().AsSingle().NonLazy();
  c.BindInterfacesAndSelfTo<services::UaAnalyticsController>().AsSingle().NonLazy();
  // The automatic interstitial; the level flow's FirstLevelStart is attached to it right after, the
  // windows' WindowHidden as it is made (InterstitialActivator.h).
  c.BindInterfacesAndSelfTo<services::InterstitialActivator>()
      .FromMethod([](di::Container& c) {
        // Instantiate builds the object with its dependencies injected, and the event is attached
        // before the object is returned, so no other service can receive an activator that is not
        // yet listening to windows.
        auto activator = c.Instantiate<services::InterstitialActivator>();
        // WindowHidden is a static member, so it can be attached before any window exists.
        activator->AttachWindowHidden(ui::BaseWindowView::WindowHidden);
        return activator;
      })
      .AsSingle()
      .NonLazy();
  // Bound by interface alone, since nothing needs to ask for the link by type; the container just
  // has to initialise it. Keep it after GameController and InterstitialActivator so that both are
  // initialised before they are joined.
  c.BindInterfacesTo<FirstLevelStartLink>().AsSingle().NonLazy();
  c.BindInterfacesAndSelfTo<gameplay::BlockPlacingSettingsModel>().AsSingle().NonLazy();
  c.BindInterfacesAndSelfTo<gameplay::HoldButtonListener>().AsSingle().NonLazy();

  // audio
  c.Bind<services::AudioManager>()
      .FromMethod([&scene] { return &engine::bind::InScene<services::AudioManager>(scene); })
      .AsSingle();
  // The pool starts with two sources; its remaining setup comes from AudioSetup as an extra
  // argument.
  c.BindMemoryPool<services::SoundSourceContainer::Pool>(2).WithArguments(services::AudioSetup::PoolSettings());

  // quests
  c.BindInterfacesAndSelfTo<quests::QuestsStorage>().AsSingle();
  // Created at start, while the storage bound just above is lazy and is made when a service first
  // requests it.
  c.BindInterfacesAndSelfTo<quests::QuestsSystemCore>().AsSingle().NonLazy();
  c.Bind<quests::AdsQuestsAvailableService>().AsSingle();
  // Interface-only, like the link above: it is created at start, but cannot be requested by its
  // own type.
  c.BindInterfacesTo<quests::QuestsAnalyticTracker>().AsSingle().NonLazy();
  // QuestBoards runs right here, so the board file is read, or replaced by an empty container,
  // before the quest services bound above are created.
  c.Bind<quests::QuestsBoardsContainer>().FromInstance(QuestBoards());
  c.Bind<quests::AdsQuestsDataStorage>().FromInstance(LoadSettingsAsset<quests::AdsQuestsDataStorage>(
      quests::AdsQuestsDataStorage::kResourceName, quests::AdsQuestsDataStorage::kContentPath));
  // Loaded at once like the two assets before it, so the services created at start find all three
  // quest assets ready.
  c.Bind<quests::LocationsQuestDataStorage>().FromInstance(LoadSettingsAsset<quests::LocationsQuestDataStorage>(
      quests::LocationsQuestDataStorage::kResourceName, quests::LocationsQuestDataStorage::kContentPath));
}

}  // namespace game::frame
