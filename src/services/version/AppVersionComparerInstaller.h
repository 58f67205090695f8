#pragma once
// Binds AppVersionComparerService as a single instance of the project-wide context. Its settings
// asset (store pages) is bound by the settings installer.
#include "platform/di/Installer.h"

namespace game::services {

class AppVersionComparerInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game::services
