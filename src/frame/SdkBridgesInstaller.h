#pragma once
// The run's haptics, notification and store-review SDKs (from ProjectSdks) and the persistent objects
// that SDKs call back by name: the install referrer's bridge (the Android side answers it by its
// object name) and the attribution SDK's callback object, both single and created when the project
// context starts, so they are there before analytics starts.
#include "platform/di/Installer.h"

namespace game::frame {

class SdkBridgesInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game::frame
