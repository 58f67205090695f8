#include "frame/SplashSceneInstaller.h"

#include "frame/BootFlow.h"
#include "platform/di/Container.h"

namespace game::frame {

void SplashSceneInstaller::InstallBindings(platform::di::Container& c) {
  c.BindInterfacesTo<BootSplash>().AsSingle().NonLazy();
}

}  // namespace game::frame
