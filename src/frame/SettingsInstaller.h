#pragma once
// The designer's settings assets that the user interface takes, as instances of the project context
// (content/Settings; each read as the engine resource of its own name, SettingsAsset.h):
//   LevelReward                 a designer reward (nothing reads it)
//   AppVersionComparerSettings  the store pages the update window opens (bound once, here)
//   SupportSettings             the support e-mail's subject and address
#include "platform/di/Installer.h"

namespace game::frame {

class SettingsInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game::frame
