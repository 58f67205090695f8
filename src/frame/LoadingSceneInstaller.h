#pragma once
// The context of the "Loading" scene: its start-up flow (bound under its interfaces only, created when
// the context starts), which loads the working scenes and then unloads "Loading".
#include "platform/di/Installer.h"

namespace game::frame {

class LoadingSceneInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game::frame
