#pragma once
// The context of the "Game" scene: the 3D world's services, in this order of steps (rows of services
// that are not there yet are left as comments where they go; the container creates and initialises
// them in this order, so the quest chain is restored before any quest starts):
//   frame rate        FPSProvider (with its interfaces; single; created at start)
//   quit provider     ComponentEventsProviderView (from the scene; created at start)
//   data              the touch-input settings, VibrationSettings, CollectMoneyAnimationSettings,
//                     ClickEffectAnimationSettings, BlockPlacingSettings, WheelSettings,
//                     TapProgressBarSettings; DetailCreationFabric (from the scene)
//   vibration         TapticController
//   input             MobilePlayerInput (with its interfaces; single, made on first need)
//   economy           MinerLevelModel, EconomyController, Miner, MinerBoostModel, LevelupModel
//   camera            CameraView (from the scene), CameraController
//   main controllers  BlockPlacingView, BlockPlacingController, LightView, LightController, GameView;
//                     TutorialController, LevelController, GameController, UaAnalyticsController,
//                     InterstitialActivator, BlockPlacingSettingsModel, HoldButtonListener
//   audio             AudioManager (from the scene); the pool of SoundSourceContainer (2 to start)
//   quests            QuestsStorage, QuestsSystemCore, AdsQuestsAvailableService,
//                     QuestsAnalyticTracker; QuestsBoardsContainer, AdsQuestsDataStorage,
//                     LocationsQuestDataStorage (designer assets under content/Quests, each read once as
//                     the engine resource of its name; a file that cannot be read is logged and the
//                     asset stays empty)
// "From the scene" bindings find the component in the scene (inactive objects included); a missing
// one is a configuration error naming the type and the scene.
#include "platform/di/Installer.h"

namespace platform::engine {
class Scene;
}

namespace game::frame {

class GameSceneInstaller : public platform::di::Installer {
 public:
  explicit GameSceneInstaller(platform::engine::Scene& scene) : scene_(scene) {}
  void InstallBindings(platform::di::Container& container) override;

 private:
  platform::engine::Scene& scene_;
};

}  // namespace game::frame
