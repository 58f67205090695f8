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
#include "platform/engine/Bindings.h"
#include "ui/hud/HudController.h"
#include "ui/hud/HudModel.h"
#include "ui/hud/HudView.h"
#include "ui/hud/ResourceWidgetDataProvider.h"
#include "platform/widgets/Canvas.h"
#include "services/audio/AudioManager.h"
#include "services/haptics/TapticController.h"
#include "services/review/NativeRateUsManager.h"

namespace game::frame {

namespace di = platform::di;
namespace bind = platform::engine::bind;
namespace widgets = platform::widgets;

void UiSceneInstaller::InstallBindings(di::Container& c) {
  platform::engine::Scene& scene = scene_;

  // factory: FloorFactory (the floor template and the floors' parent as arguments)

  // location: LocationModel, LocationView (from the scene), LocationController. Until the location
  // controller fires the end of the start-up loading itself, the interim stand-in does.
  c.BindInterfacesTo<InterimLoadingFinished>().AsSingle().NonLazy();

  // windows
  c.Bind<SupportMessenger, di::IInitializable>().To<AndroidSupportMessenger>().AsSingle().NonLazy();
  // ActivateBonusToken, TickProvider; the window models
  c.BindInterfacesAndSelfTo<services::NativeRateUsManager>().AsSingle();
  // ShopOpenProvider, LevelUpActivator

  // HUD
  c.Bind<ui::HudView>().FromMethod([&scene] { return &bind::InScene<ui::HudView>(scene); }).AsSingle();
  c.Bind<ui::HudModel>().AsSingle();
  c.BindInterfacesAndSelfTo<ui::HudController>().AsSingle();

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
