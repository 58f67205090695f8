/*
 * Binds the splash flow as a non-lazy single, so it is created without being asked for.
 */
#include "frame/SplashSceneInstaller.h"

#include "frame/BaseSceneIniter.h"
#include "frame/SceneLoader.h"
#include "platform/di/Container.h"

namespace game::frame {

void SplashSceneInstaller::InstallBindings(platform::di::Container& c) {
  c.BindInterfacesTo<SplashSceneIniter>().AsSingle().NonLazy();
}

}  // namespace game::frame
