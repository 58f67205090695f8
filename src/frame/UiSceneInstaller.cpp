/*
 * Binds what the Ui scene needs: the location and its floors, the support messenger, the review
 * manager, the HUD and the flying-money effect. Views come from the scene itself, while models and
 * controllers are built by the container. The scene's parts are checked before they are
 * dereferenced, and a missing one stops the installation with di::Error.
 */
#include "frame/UiSceneInstaller.h"

#include <functional>

#include "common/BaseUserProfileModel.h"
#include "config/GameRemoteConfig.h"
#include "economy/EconomyController.h"
#include "frame/GeolocationManager.h"
#include "frame/IAdvertiserIdProvider.h"
#include "frame/SupportMessenger.h"
#include "frame/SupportSettings.h"
#include "gameplay/CollectMoneyAnimationSettings.h"
#include "gameplay/CollectMoneyCommand.h"
#include "gameplay/DataController.h"
#include "gameplay/FlyMoney.h"
#include "gameplay/FlyMoneySetup.h"
#include "gameplay/level/GameController.h"
#include "gameplay/location/FloorFactory.h"
#include "gameplay/location/LocationController.h"
#include "gameplay/location/LocationModel.h"
#include "gameplay/location/LocationTemplates.h"
#include "gameplay/location/LocationView.h"
#include "gameplay/tutorial/TutorialController.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Bindings.h"
#include "ui/hud/HudController.h"
#include "ui/hud/HudModel.h"
#include "ui/hud/HudView.h"
#include "ui/hud/ResourceWidgetDataProvider.h"
#include "platform/widgets/Canvas.h"
#include "services/analytics/GameAnalytics.h"
#include "services/audio/AudioManager.h"
#include "services/haptics/TapticController.h"
#include "services/review/NativeRateUsManager.h"

namespace game::frame {

namespace di = platform::di;
namespace bind = platform::engine::bind;
namespace widgets = platform::widgets;

void UiSceneInstaller::InstallBindings(di::Container& c) {
  // A local reference lets the HUD lambda below capture the scene instead of this installer. The
  // scene must still exist when HudView is first resolved.
  platform::engine::Scene& scene = scene_;
  namespace engine = platform::engine;

  // factory: the floor template, and the location screen's shelf as the floors' parent
  gameplay::LocationView& locationView = engine::bind::InScene<gameplay::LocationView>(scene);
  // Has to come before the factory binding, which dereferences floorParent at once.
  if (!locationView.floorParent) throw di::Error("the location screen has no parent for its floors");
  // The template is looked up now, not when the factory is created, so it must already be
  // registered. std::ref passes the shelf itself to the factory instead of a copy.
  c.Bind<gameplay::FloorFactory>().AsSingle().NonLazy().WithArguments(
      engine::GetTemplates().Find(gameplay::LocationTemplates::kFloor), std::ref(*locationView.floorParent));

  // location
  c.Bind<gameplay::LocationModel>().AsSingle().NonLazy();
  // Binds the view already found above, so the factory's shelf and the injected LocationView
  // belong to the same object. HudView below is instead looked up when it is first needed.
  c.Bind<gameplay::LocationView>().FromInstance(locationView).NonLazy();
  c.BindInterfacesAndSelfTo<gameplay::LocationController>().AsSingle().NonLazy();

  // windows
  c.Bind<SupportMessenger, di::IInitializable>().To<AndroidSupportMessenger>().AsSingle().NonLazy();
  // ActivateBonusToken, TickProvider; the window models
  c.BindInterfacesAndSelfTo<services::NativeRateUsManager>().AsSingle();
  // ShopOpenProvider, LevelUpActivator

  // HUD
  c.Bind<ui::HudView>().FromMethod([&scene] { return &bind::InScene<ui::HudView>(scene); }).AsSingle();
  c.Bind<ui::HudModel>().AsSingle();
  // Neither the HUD model nor its controller is marked NonLazy, so these lines alone do not force
  // their creation, unlike the location objects above.
  c.BindInterfacesAndSelfTo<ui::HudController>().AsSingle();

  // fly money
  if (!flyMoneyGroup || !uIRaycastLock)
    throw di::Error("UiSceneInstaller: the fly-money group or the raycast lock is not set");
  // The pool's size and settings both come from FlyMoneySetup, and the settings take the scene's
  // group, so the null check above must stay ahead of this line. Both flyMoneyGroup and
  // uIRaycastLock have to be set on the installer before it installs.
  c.BindMemoryPool<gameplay::FlyMoneyMemoryPool>(gameplay::FlyMoneySetup::PoolSize)
      .WithArguments(gameplay::FlyMoneySetup::PoolSettings(*flyMoneyGroup));
  // Canvas is a general type, so the raycast lock is bound under an id; whoever needs it has to
  // ask with the same id.
  c.Bind<widgets::Canvas>().WithId(gameplay::FlyMoneySetup::RaycastLockId).FromInstance(*uIRaycastLock);
  c.BindInterfacesAndSelfTo<gameplay::CollectMoneyCommand>().AsSingle().NonLazy();

  // click effect: the ClickEffectView pool, ClickEffectsManager (from the scene)
}

}  // namespace game::frame
