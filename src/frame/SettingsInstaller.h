#pragma once
// The designer's settings assets that the user interface takes, as instances of the project context
// (the asset files are under content/Settings):
//   AppVersionComparerSettings  the store pages the update window opens (AppVersionComparerSettings.json)
// Each is read once, as the engine resource of its own name. A file that is missing or does not fit is
// logged (Resources names the file and the field) and the asset keeps its defaults, so start-up goes on.
#include "platform/di/Installer.h"

namespace game::frame {

class SettingsInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game::frame
