/*
 * Binds the config record and its provider; the record is built in a lambda that runs on
 * resolution, so a failed load throws there and not during installation.
 */
#include "config/RemoteConfigInstaller.h"

#include <memory>

#include "config/BackendRemoteConfig.h"
#include "config/GameRemoteConfig.h"
#include "platform/di/Container.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/backend/BackendSdk.h"
#include "services/backend/BackendService.h"

namespace game::config {

void RemoteConfigInstaller::InstallBindings(platform::di::Container& container) {
  container.Bind<GameRemoteConfig>()
      .FromMethod([](platform::di::Container& c) {
        auto& resources = platform::engine::GetResources();
        // A resource already registered under this name is kept, and its values become the
        // defaults.
        if (!resources.Contains<GameRemoteConfig>(GameRemoteConfig::kDefaultsResource)) {
          resources.AddJson<GameRemoteConfig>(GameRemoteConfig::kDefaultsResource, kDefaultsFile);
        }
        const std::shared_ptr<GameRemoteConfig> asset =
            resources.Load<GameRemoteConfig>(GameRemoteConfig::kDefaultsResource);
        if (!asset) {
          throw platform::di::Error(std::string("the remote defaults \"") + GameRemoteConfig::kDefaultsResource +
                                    "\" cannot be loaded");
        }
        // Remote values overwrite fields in place, so they go into a copy and the loaded asset
        // keeps its defaults.
        auto copy = std::make_unique<GameRemoteConfig>(*asset);
        c.Inject(*copy);
        return copy;
      })
      .AsSingle();
  // May follow the binding above, whose lambda has not run yet.
  container.Bind<IRemoteConfigProvider>().To<BackendRemoteConfig>().AsSingle();
}

}  // namespace game::config
