#pragma once
// Binds the remote configuration in the project-wide context:
//   1. GameRemoteConfig, a single instance made on first resolution: a copy of the settings asset
//      "Common/GameRemoteSO" (the engine resource over content/Common/GameRemoteSO.json, registered here
//      when nobody registered it before), injected at once, which binds the keys, applies the provider's
//      values (OnUpdated(false)) and starts the background fetch. An asset that cannot be loaded is a
//      configuration error (platform::di::Error).
//   2. IRemoteConfigProvider -> BackendRemoteConfig, a single instance. It needs BackendService and the
//      backend SDK (IntegrationInstaller binds both).
#include "platform/di/Installer.h"

namespace game::config {

class RemoteConfigInstaller : public platform::di::Installer {
 public:
  static constexpr const char* kDefaultsFile = "Common/GameRemoteSO.json";

  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game::config
