#include "frame/ProjectMonoInstaller.h"

#include <memory>

#include "common/DataContainer.h"
#include "config/GameRemoteConfig.h"
#include "foundation/Signals.h"
#include "frame/AppShellStandIn.h"
#include "frame/MonoEventsBroadcaster.h"
#include "gameplay/data/PlayerData.h"
#include "platform/di/Container.h"
#include "platform/engine/Bindings.h"
#include "platform/engine/Template.h"
#include "services/analytics/GameAnalytics.h"

namespace game::frame {

namespace di = platform::di;
namespace engine = platform::engine;

void ProjectMonoInstaller::InstallBindings(di::Container& c) {
  // consent: GdprRoot (from its template), IGdprChecker -> GdprChecker

  // scenes: SceneLoader

  // resources: SpriteAtlasesContainer

  // app shell
  MonoEventsBroadcaster::RegisterTemplate();
  c.Bind<MonoEventsBroadcaster>()
      .FromMethod([](di::Container& c) {
        return &engine::bind::FromTemplate<MonoEventsBroadcaster>(
            c, engine::GetTemplates().Find(MonoEventsBroadcaster::kResourcePath));
      })
      .AsSingle()
      .NonLazy();
  // The player record, registered here until the app shell does it.
  c.Resolve<common::DataContainer>().RegisterSaveable(std::make_unique<gameplay::PlayerData>());
  c.BindInterfacesAndSelfTo<AppShellStandIn>().AsSingle().NonLazy();
  // QualityController

  // user interface: ResourceWidgetDataProvider

  // signals
  foundation::BindSignalBus(c);
}

}  // namespace game::frame
