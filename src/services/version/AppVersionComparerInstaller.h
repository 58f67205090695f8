#pragma once
// Binds AppVersionComparerService as a single instance of the project-wide context. Its settings
// asset (AppVersionComparerSettings, the store pages) is not bound here: the frame's SettingsInstaller
// binds it.
#include "platform/di/Installer.h"

namespace game::services {

class AppVersionComparerInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game::services
