#pragma once
// The project context of the library's demo scenes (the quests and shop demos) as the tests and the
// benchmarks start it: a save container and the player's profile over it (UserProfileInstaller).
// Header only, with no test framework in it, so that a benchmark may use it too.
#include <filesystem>
#include <memory>
#include <utility>

#include "common/DataContainer.h"
#include "common/SaveTypes.h"
#include "common/UserProfileInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"

namespace testsupport {

class ProfileProjectInstaller : public platform::di::Installer {
 public:
  // A save container of the project's own, over the folder `saves`.
  explicit ProfileProjectInstaller(std::filesystem::path saves) : saves_(std::move(saves)) {}
  // The caller's save container.
  explicit ProfileProjectInstaller(game::common::DataContainer& records) : records_(&records) {}

  void InstallBindings(platform::di::Container& c) override {
    if (records_)
      c.Bind<game::common::DataContainer>().FromInstance(*records_);
    else
      c.Bind<game::common::DataContainer>().FromInstance(
          std::make_unique<game::common::DataContainer>(saves_, game::common::SaveTypes()));
    game::common::UserProfileInstaller().InstallBindings(c);
  }

 private:
  std::filesystem::path saves_;
  game::common::DataContainer* records_ = nullptr;
};

}  // namespace testsupport
