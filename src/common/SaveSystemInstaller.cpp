/*
 * Binds one shared save container, so a record registered by one installer is found by the others
 * in the context.
 */
#include "common/SaveSystemInstaller.h"

#include "common/DataContainer.h"
#include "platform/di/Container.h"

namespace game::common {

void SaveSystemInstaller::InstallBindings(platform::di::Container& container) {
  container.Bind<DataContainer>().AsSingle();
}

}  // namespace game::common
