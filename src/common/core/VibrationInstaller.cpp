#include "common/core/VibrationInstaller.h"

#include "common/core/VibrationController.h"
#include "platform/di/Container.h"

namespace game::common {

void VibrationInstaller::InstallBindings(platform::di::Container& container) {
  // With its initialize contract: bound to itself alone the switch would never be read.
  container.BindInterfacesAndSelfTo<VibrationController>().AsSingle().NonLazy();
}

}  // namespace game::common
