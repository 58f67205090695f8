#include "frame/UiSceneInstaller.h"

#include "common/BaseUserProfileModel.h"
#include "frame/GeolocationManager.h"
#include "frame/IAdvertiserIdProvider.h"
#include "frame/InterimLoadingFinished.h"
#include "frame/SupportMessenger.h"
#include "frame/SupportSettings.h"
#include "gameplay/CollectMoneyAnimationSettings.h"
#include "gameplay/CollectMoneyCommand.h"
#include "gameplay/FlyMoney.h"
#include "gameplay/FlyMoneySetup.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/widgets/Canvas.h"
#include "services/audio/AudioManager.h"
#include "services/haptics/TapticController.h"

namespace game::frame {

namespace di = platform::di;
namespace widgets = platform::widgets;

void UiSceneInstaller::InstallBindings(di::Container& c) {
  [[maybe_unused]] platform::engine::Scene& scene = scene_;

  // factory: FloorFactory (the floor template and the floors' parent as arguments)

  // location: LocationModel, LocationView (from the scene), LocationController. Until the location
  // controller fires the end of the start-up loading itself, the interim stand-in does.
  c.BindInterfacesTo<InterimLoadingFinished>().AsSingle().NonLazy();

  // windows
  c.Bind<SupportMessenger, di::IInitializable>().To<AndroidSupportMessenger>().AsSingle().NonLazy();
  // ActivateBonusToken, TickProvider; the window models; NativeRateUsManager; ShopOpenProvider,
  // LevelUpActivator

  // HUD: HudView (from the scene), HudModel, HudController

  // fly money
  if (!flyMoneyGroup || !uIRaycastLock)
    throw di::Error("UiSceneInstaller: the fly-money group or the raycast lock is not set");
  c.BindMemoryPool<gameplay::FlyMoneyMemoryPool>(gameplay::FlyMoneySetup::PoolSize)
      .WithArguments(gameplay::FlyMoneySetup::PoolSettings(*flyMoneyGroup));
  c.Bind<widgets::Canvas>().WithId(gameplay::FlyMoneySetup::RaycastLockId).FromInstance(*uIRaycastLock);
  c.BindInterfacesAndSelfTo<gameplay::CollectMoneyCommand>().AsSingle().NonLazy();

  // click effect: the ClickEffectView pool, ClickEffectsManager (from the scene)
}

}  // namespace game::frame
