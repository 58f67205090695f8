#pragma once
// Binds the profile (BaseUserProfileModel, a single created when first needed) and registers its two
// saved records with the save container, UserInventory then UserData, each loaded (or written with its
// defaults) at once. The save container must be bound in this context or a parent.
#include "platform/di/Installer.h"

namespace game::common {

class UserProfileInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game::common
