/*
 * Registers the version comparer with the container, which shares one instance among the classes
 * that ask for it.
 */
#include "services/version/AppVersionComparerInstaller.h"

#include "config/GameRemoteConfig.h"
#include "platform/di/Container.h"
#include "services/version/AppVersionComparerService.h"

namespace game::services {

void AppVersionComparerInstaller::InstallBindings(platform::di::Container& container) {
  container.Bind<AppVersionComparerService>().AsSingle();
}

}  // namespace game::services
