/*
 * Gives the container the scene's existing bar and has it build the loading flow around it.
 */
#include "frame/LoadingSceneInstaller.h"

#include "frame/AppController.h"
#include "frame/LoadingSceneIniter.h"
#include "frame/SceneLoader.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "services/analytics/GameAnalytics.h"
#include "services/consent/IGdprChecker.h"
#include "ui/LoadingBarWidget.h"

namespace game::frame {

void LoadingSceneInstaller::InstallBindings(platform::di::Container& c) {
  c.Bind<ui::LoadingBarWidget>().FromInstance(loadingBarWidget_);
  // NonLazy creates the flow without anyone asking for it; no binding exists under its own class.
  c.BindInterfacesTo<LoadingSceneIniter>().AsSingle().NonLazy();
}

}  // namespace game::frame
