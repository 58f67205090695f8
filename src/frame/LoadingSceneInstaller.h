#pragma once
// The context of the "Loading" scene: the scene's loading bar (an instance held by the installer) and
// its start-up flow (LoadingSceneIniter, bound under its interfaces only, created when the context
// starts).
#include "platform/di/Installer.h"

namespace game::ui {
class LoadingBarWidget;
}

namespace game::frame {

class LoadingSceneInstaller : public platform::di::Installer {
 public:
  explicit LoadingSceneInstaller(ui::LoadingBarWidget& loadingBarWidget) : loadingBarWidget_(loadingBarWidget) {}
  void InstallBindings(platform::di::Container& container) override;

 private:
  ui::LoadingBarWidget& loadingBarWidget_;
};

}  // namespace game::frame
