/*
 * Puts the SDK objects that other code asks for into the project context. Haptics, notifications
 * and store review already exist and are bound as instances taken from ProjectSdks, which must
 * therefore be bound first. The two callback receivers are made later, each on a new engine
 * object.
 */
#include "frame/SdkBridgesInstaller.h"

#include "frame/ProjectSdks.h"
#include "platform/di/Container.h"
#include "platform/engine/Bindings.h"
#include "platform/sdk/analytics/AttributionSdk.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/sdk/notifications/LocalNotifications.h"
#include "platform/sdk/review/StoreReview.h"
#include "services/analytics/InstallReffererBridge.h"

namespace game::frame {

namespace di = platform::di;
namespace engine = platform::engine;

void SdkBridgesInstaller::InstallBindings(di::Container& c) {
  c.Bind<platform::sdk::Haptics>().FromInstance(c.Resolve<ProjectSdks>().haptics);
  c.Bind<platform::sdk::LocalNotifications>().FromInstance(c.Resolve<ProjectSdks>().notifications);
  c.Bind<platform::sdk::StoreReview>().FromInstance(c.Resolve<ProjectSdks>().review);
  using services::InstallReffererBridge;
  // The object's name is part of the contract with the caller on the Android side, so it comes
  // from the bridge's own constant. NonLazy matters because the SDK calls in by name and never
  // resolves the binding.
  c.Bind<InstallReffererBridge>()
      .FromMethod([](di::Container& c) {
        return &engine::bind::OnNewObject<InstallReffererBridge>(c, InstallReffererBridge::kObjectName);
      })
      .AsSingle()
      .NonLazy();
  c.Bind<platform::sdk::AttributionCallbacks>()
      .FromMethod([](di::Container& c) { return &engine::bind::OnNewObject<platform::sdk::AttributionCallbacks>(c); })
      .AsSingle()
      .NonLazy();
}

}  // namespace game::frame
