#include "frame/GameSceneInstaller.h"

#include <memory>

#include "common/DataContainer.h"
#include "config/GameRemoteConfig.h"
#include "foundation/FPSProvider.h"
#include "frame/ComponentEventsProviderView.h"
#include "gameplay/DataController.h"
#include "gameplay/DetailCreationFabric.h"
#include "gameplay/input/MobilePlayerInput.h"
#include "gameplay/input/PlayerInputSettings.h"
#include "platform/di/Container.h"
#include "platform/engine/Bindings.h"
#include "platform/sdk/haptics/Haptics.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioSetup.h"
#include "services/haptics/TapticController.h"
#include "services/haptics/VibrationSettings.h"

namespace game::frame {

namespace di = platform::di;
namespace engine = platform::engine;

void GameSceneInstaller::InstallBindings(di::Container& c) {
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
  // CollectMoneyAnimationSettings, ClickEffectAnimationSettings, BlockPlacingSettings, WheelSettings,
  // TapProgressBarSettings
  c.Bind<gameplay::DetailCreationFabric>()
      .FromMethod([&scene] { return &engine::bind::InScene<gameplay::DetailCreationFabric>(scene); })
      .AsSingle()
      .NonLazy();

  // vibration
  c.BindInterfacesAndSelfTo<services::TapticController>().AsSingle().NonLazy();

  // input
  c.BindInterfacesAndSelfTo<gameplay::MobilePlayerInput>().AsSingle();

  // economy: MinerLevelModel, EconomyController, Miner, MinerBoostModel, LevelupModel

  // camera: CameraView (from the scene), CameraController

  // main controllers: BlockPlacingView (from the scene), BlockPlacingController, LightView (from the
  // scene), LightController, GameView (every one in the scene); TutorialController, LevelController,
  // GameController, UaAnalyticsController, InterstitialActivator, BlockPlacingSettingsModel,
  // HoldButtonListener

  // audio
  c.Bind<services::AudioManager>()
      .FromMethod([&scene] { return &engine::bind::InScene<services::AudioManager>(scene); })
      .AsSingle();
  c.BindMemoryPool<services::SoundSourceContainer::Pool>(2).WithArguments(services::AudioSetup::PoolSettings());

  // quests: QuestsStorage, QuestsSystemCore, AdsQuestsAvailableService, QuestsAnalyticTracker;
  // QuestsBoardsContainer, AdsQuestsDataStorage, LocationsQuestDataStorage
}

}  // namespace game::frame
