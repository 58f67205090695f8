/*
 * Binding the profile only records how to make it, whereas the save container is resolved here and
 * takes ownership of both records through unique_ptr.
 */
#include "common/UserProfileInstaller.h"

#include <memory>

#include "common/BaseUserProfileModel.h"
#include "common/DataContainer.h"
#include "platform/di/Container.h"

namespace game::common {

void UserProfileInstaller::InstallBindings(platform::di::Container& container) {
  container.Bind<BaseUserProfileModel>().AsSingle();
  container.Resolve<DataContainer>()
      .RegisterSaveable(std::make_unique<UserInventory>())
      .RegisterSaveable(std::make_unique<UserData>());
}

}  // namespace game::common
