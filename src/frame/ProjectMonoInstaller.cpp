/*
 * Binds the project context's own objects: consent, scene loading, the app shell, the frame-rate
 * choice and the signal bus. Some steps act at once, such as reading the atlas asset and
 * registering the broadcaster's template, while the rest only describe how an object is to be made
 * later.
 */
#include "frame/ProjectMonoInstaller.h"

#include "common/BaseUserProfileModel.h"
#include "common/DataContainer.h"
#include "foundation/Signals.h"
#include "frame/AppController.h"
#include "frame/MonoEventsBroadcaster.h"
#include "frame/QualityController.h"
#include "frame/SceneLoader.h"
#include "frame/SettingsAsset.h"
#include "frame/SpriteAtlasesContainer.h"
#include "platform/di/Container.h"
#include "platform/engine/Bindings.h"
#include "platform/engine/Template.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/IAnalytics.h"
#include "services/consent/ConsentInstaller.h"
#include "ui/hud/ResourceWidgetDataProvider.h"

namespace game::frame {

namespace di = platform::di;
namespace engine = platform::engine;

void ProjectMonoInstaller::InstallBindings(di::Container& c) {
  // consent: GdprRoot (from its template) and IGdprChecker -> GdprChecker, with their settings and
  // the region lookup's client
  services::ConsentInstaller().InstallBindings(c);

  // scenes
  c.Bind<SceneLoader>().AsSingle();

  // resources
  c.Bind<SpriteAtlasesContainer>().FromInstance(LoadSettingsAsset<SpriteAtlasesContainer>(
      SpriteAtlasesContainer::kResourceName, SpriteAtlasesContainer::kContentPath));

  // app shell
  MonoEventsBroadcaster::RegisterTemplate();
  // The lambda looks the template up when the broadcaster is created, which is why
  // RegisterTemplate has to run before that. NonLazy has it created at start even if no other
  // object asks for it.
  c.Bind<MonoEventsBroadcaster>()
      .FromMethod([](di::Container& c) {
        return &engine::bind::FromTemplate<MonoEventsBroadcaster>(
            c, engine::GetTemplates().Find(MonoEventsBroadcaster::kResourcePath));
      })
      .AsSingle()
      .NonLazy();
  // Bound under its own type as well as its interfaces, so other objects can ask for AppController
  // directly; QualityController below is reachable through its interfaces only.
  c.BindInterfacesAndSelfTo<AppController>().AsSingle().NonLazy();

  // user interface
  c.Bind<ui::ResourceWidgetDataProvider>().AsTransient();

  // analytics: EventFlusher, EventBuffer (AnalyticsInstaller binds them)

  c.BindInterfacesTo<QualityController>().AsSingle().NonLazy();

  // signals
  foundation::BindSignalBus(c);
}

}  // namespace game::frame
