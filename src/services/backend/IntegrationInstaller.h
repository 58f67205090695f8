#pragma once
// Binds the backend SDK's readiness service in the project-wide context: the SDK object the program
// made (an instance it keeps alive for the whole process) and BackendService with its interfaces, as
// a single instance created when the context starts (so its Init starts the dependency check then).
#include "platform/di/Installer.h"

namespace platform::sdk {
class BackendSdk;
}

namespace game::services {

class IntegrationInstaller : public platform::di::Installer {
 public:
  explicit IntegrationInstaller(platform::sdk::BackendSdk& sdk) : sdk_(sdk) {}
  void InstallBindings(platform::di::Container& container) override;

 private:
  platform::sdk::BackendSdk& sdk_;
};

}  // namespace game::services
