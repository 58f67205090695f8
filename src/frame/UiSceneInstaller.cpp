#include "frame/UiSceneInstaller.h"

#include "frame/GeolocationManager.h"
#include "frame/IAdvertiserIdProvider.h"
#include "frame/InterimLoadingFinished.h"
#include "frame/SupportMessenger.h"
#include "frame/SupportSettings.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "services/review/NativeRateUsManager.h"

namespace game::frame {

namespace di = platform::di;

void UiSceneInstaller::InstallBindings(di::Container& c) {
  [[maybe_unused]] platform::engine::Scene& scene = scene_;

  // factory: FloorFactory (the floor template and the floors' parent as arguments)

  // location: LocationModel, LocationView (from the scene), LocationController. Until the location
  // controller fires the end of the start-up loading itself, the interim stand-in does.
  c.BindInterfacesTo<InterimLoadingFinished>().AsSingle().NonLazy();

  // windows
  c.Bind<SupportMessenger, di::IInitializable>().To<AndroidSupportMessenger>().AsSingle().NonLazy();
  // ActivateBonusToken, TickProvider; the window models
  c.BindInterfacesAndSelfTo<services::NativeRateUsManager>().AsSingle();
  // ShopOpenProvider, LevelUpActivator

  // HUD: HudView (from the scene), HudModel, HudController

  // fly money: the FlyMoney pool, the canvas "UIRaycastLock", CollectMoneyCommand

  // click effect: the ClickEffectView pool, ClickEffectsManager (from the scene)
}

}  // namespace game::frame
