#pragma once
// The game's project context as the frame composes it, for the tests and benchmarks that build it
// themselves: the run's simulated SDKs (frame::ProjectSdks) bound first, then the frame's project
// installers in their order. Header only, with no test framework in it, so that a benchmark may use it.
#include <memory>

#include "frame/ProjectInstallers.h"
#include "frame/ProjectSdks.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/di/Installer.h"

namespace testsupport {

// Binds the SDKs as the project installers take them.
class ProjectSdksInstaller : public platform::di::Installer {
 public:
  explicit ProjectSdksInstaller(game::frame::ProjectSdks sdks) : sdks_(sdks) {}
  void InstallBindings(platform::di::Container& c) override {
    c.Bind<game::frame::ProjectSdks>().FromInstance(std::make_unique<game::frame::ProjectSdks>(sdks_));
  }

 private:
  game::frame::ProjectSdks sdks_;
};

// Adds the SDKs' installer and then the game's project installers to `project` (not started yet).
inline void AddGameProjectInstallers(platform::di::Context& project, game::frame::ProjectSdks sdks) {
  project.AddInstaller(std::make_unique<ProjectSdksInstaller>(sdks));
  for (auto& make : game::frame::ProjectInstallers()) project.AddInstaller(make());
}

}  // namespace testsupport
