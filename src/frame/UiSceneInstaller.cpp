#include "frame/UiSceneInstaller.h"

#include "frame/GeolocationManager.h"
#include "frame/IAdvertiserIdProvider.h"
#include "frame/InterimLoadingFinished.h"
#include "frame/SupportMessenger.h"
#include "frame/SupportSettings.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Bindings.h"
#include "ui/hud/HudController.h"
#include "ui/hud/HudModel.h"
#include "ui/hud/HudView.h"
#include "ui/hud/ResourceWidgetDataProvider.h"

namespace game::frame {

namespace di = platform::di;
namespace bind = platform::engine::bind;

void UiSceneInstaller::InstallBindings(di::Container& c) {
  platform::engine::Scene& scene = scene_;

  // factory: FloorFactory (the floor template and the floors' parent as arguments)

  // location: LocationModel, LocationView (from the scene), LocationController. Until the location
  // controller fires the end of the start-up loading itself, the interim stand-in does.
  c.BindInterfacesTo<InterimLoadingFinished>().AsSingle().NonLazy();

  // windows
  c.Bind<SupportMessenger, di::IInitializable>().To<AndroidSupportMessenger>().AsSingle().NonLazy();
  // ActivateBonusToken, TickProvider; the window models; NativeRateUsManager; ShopOpenProvider,
  // LevelUpActivator

  // HUD
  c.Bind<ui::HudView>().FromMethod([&scene] { return &bind::InScene<ui::HudView>(scene); }).AsSingle();
  c.Bind<ui::HudModel>().AsSingle();
  c.BindInterfacesAndSelfTo<ui::HudController>().AsSingle();

  // fly money: the FlyMoney pool, the canvas "UIRaycastLock", CollectMoneyCommand

  // click effect: the ClickEffectView pool, ClickEffectsManager (from the scene)
}

}  // namespace game::frame
