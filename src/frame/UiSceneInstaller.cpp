#include "frame/UiSceneInstaller.h"

#include "platform/di/Container.h"

namespace game::frame {

void UiSceneInstaller::InstallBindings(platform::di::Container&) {
  [[maybe_unused]] platform::engine::Scene& scene = scene_;

  // factory: FloorFactory (the floor template and the floors' parent as arguments)

  // location: LocationModel, LocationView (from the scene), LocationController

  // windows: SupportMessenger -> AndroidSupportMessenger; ActivateBonusToken, TickProvider; the window
  // models; NativeRateUsManager; ShopOpenProvider, LevelUpActivator

  // HUD: HudView (from the scene), HudModel, HudController

  // fly money: the FlyMoney pool, the canvas "UIRaycastLock", CollectMoneyCommand

  // click effect: the ClickEffectView pool, ClickEffectsManager (from the scene)
}

}  // namespace game::frame
