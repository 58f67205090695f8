#pragma once
// Binds the save container (DataContainer) as a single of the context, created when first needed.
// Install it in the project context before any installer that registers a saved record.
#include "platform/di/Installer.h"

namespace game::common {

class SaveSystemInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game::common
