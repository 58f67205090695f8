#pragma once
// The context of the "Splash" scene: its start-up flow, created when the context starts and bound
// under its interfaces only (it hands over to "Loading").
#include "platform/di/Installer.h"

namespace game::frame {

class SplashSceneInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game::frame
