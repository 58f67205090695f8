/*
 * Registers the given SDK object and a single BackendService, whose constructor takes that SDK as
 * its one dependency.
 */
#include "services/backend/IntegrationInstaller.h"

#include "platform/di/Container.h"
#include "services/backend/BackendService.h"

namespace game::services {

void IntegrationInstaller::InstallBindings(platform::di::Container& container) {
  container.Bind<platform::sdk::BackendSdk>().FromInstance(sdk_);
  container.BindInterfacesAndSelfTo<BackendService>().AsSingle().NonLazy();
}

}  // namespace game::services
