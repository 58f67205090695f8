#pragma once
// The context of the "Ui" scene (its parent is the "Game" scene's context, whose services the HUD,
// the windows and the location screen take), in this order of steps (rows of services that are not
// there yet are left as comments where they go):
//   factory       FloorFactory (single, created at start; the floor template and the location
//                 screen's shelf as the floors' parent)
//   location      LocationModel (single, created at start), LocationView (from the scene),
//                 LocationController (with its interfaces; single, created at start: it shows the
//                 location or loads the current model and ends the start-up loading)
//   windows       SupportMessenger (and its initialize) -> AndroidSupportMessenger (single, created at
//                 start), ActivateBonusToken, TickProvider, the window models,
//                 NativeRateUsManager, ShopOpenProvider, LevelUpActivator
//   HUD           HudView (from the scene), HudModel, HudController
//   fly money     the pool of FlyMoney (20, under flyMoneyGroup), the canvas "UIRaycastLock"
//                 (uIRaycastLock), CollectMoneyCommand (with its interfaces; created at start)
//   click effect  the pool of ClickEffectView (5), ClickEffectsManager (from the scene)
// The window system's own installer (WindowsSystemInstaller) is attached to the same context after
// this one. The scene's
// UiSceneController (a component of the scene) shows the first windows when it starts.
#include "platform/di/Installer.h"

namespace platform::engine {
class Scene;
class Transform;
}  // namespace platform::engine
namespace platform::widgets {
class Canvas;
}

namespace game::frame {

class UiSceneInstaller : public platform::di::Installer {
 public:
  explicit UiSceneInstaller(platform::engine::Scene& scene) : scene_(scene) {}
  void InstallBindings(platform::di::Container& container) override;

  // Designer-set objects of the scene (FlyMoneySetup builds them): the group the pooled icons are
  // kept under and the input-blocking canvas.
  platform::engine::Transform* flyMoneyGroup = nullptr;
  platform::widgets::Canvas* uIRaycastLock = nullptr;

 private:
  platform::engine::Scene& scene_;
};

}  // namespace game::frame
