#pragma once
// The common library's installer of its haptics switch: VibrationController as a single, created when
// the context starts and initialised by it (so the stored switch is read at start). The haptics SDK
// (platform::sdk::Haptics) must be bound in this context or a parent.
#include "platform/di/Installer.h"

namespace game::common {

class VibrationInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game::common
