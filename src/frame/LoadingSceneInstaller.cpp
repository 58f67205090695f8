#include "frame/LoadingSceneInstaller.h"

#include "frame/BootFlow.h"
#include "platform/di/Container.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/IAnalytics.h"

namespace game::frame {

void LoadingSceneInstaller::InstallBindings(platform::di::Container& c) {
  c.BindInterfacesTo<BootLoading>().AsSingle().NonLazy();
}

}  // namespace game::frame
