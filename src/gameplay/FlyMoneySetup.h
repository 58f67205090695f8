#pragma once
// The Ui scene's side of the coin-flight reward as the designer set it up: the icon template, the
// layer the pooled icons fly on, and the input-blocking layer.
//
//   FlyMoneySetup::RegisterTemplate();                           // once per world (the scene does it)
//   Transform& group = FlyMoneySetup::BuildPoolGroup();         // in the Ui scene's builder
//   Canvas& lock = FlyMoneySetup::BuildRaycastLock();
//   // UiSceneInstaller:
//   c.BindMemoryPool<FlyMoneyMemoryPool>(20).WithArguments(FlyMoneySetup::PoolSettings(group));
//   c.Bind<Canvas>().WithId("UIRaycastLock").FromInstance(lock);
//
// The template "FlyMoney": a UI object of 110 x 110 reference units at scale 0.4, whose Image (preserving the
// sprite's aspect, no raycast target) is the FlyMoney's `image`. BuildPoolGroup makes the root canvas
// "MemoryPool.FlyMoney" (drawn above the windows, scaled like the game's canvas) that pooled icons are
// kept under; its world coordinates are screen pixels like the windows', so an icon placed at a
// window's world position shows there. BuildRaycastLock makes the root canvas "UIRaycastLock", above
// everything of the game's UI, inactive, with one invisible full-screen raycast target: while it is
// active every touch lands on it. Main thread.
#include "platform/engine/ComponentPool.h"

namespace platform::engine {
class Transform;
}
namespace platform::widgets {
class Canvas;
}

namespace game::gameplay {

struct FlyMoneySetup {
  static constexpr const char* TemplateName = "FlyMoney";
  static constexpr const char* PoolGroupName = "MemoryPool.FlyMoney";
  static constexpr const char* RaycastLockName = "UIRaycastLock";
  static constexpr const char* RaycastLockId = "UIRaycastLock";
  static constexpr int PoolSize = 20;
  static constexpr int PoolSortingOrder = 200;
  static constexpr int RaycastLockSortingOrder = 210;

  static void RegisterTemplate();
  static platform::engine::Transform& BuildPoolGroup();
  static platform::widgets::Canvas& BuildRaycastLock();
  static platform::engine::ComponentPoolSettings PoolSettings(platform::engine::Transform& group);
};

}  // namespace game::gameplay
