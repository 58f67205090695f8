#pragma once
// The project context's own objects, in this order (the steps name what each row is for; rows of
// services that are not there yet are left as comments where they go):
//   consent         GdprRoot (from its template; single; created at start) and IGdprChecker ->
//                   GdprChecker (single; created at start), with the consent settings and the region
//                   lookup's HTTP client (services::ConsentInstaller)
//   scenes          SceneLoader (single)
//   resources       SpriteAtlasesContainer (the settings asset "SpriteAtlasesContainer"; single)
//   app shell       MonoEventsBroadcaster (a copy of the template "MonoEventsBroadcaster"; single;
//                   created at start), AppController (with its interfaces; single; created at start),
//                   QualityController (interfaces only; single; created at start)
//   user interface  ResourceWidgetDataProvider (transient)
//   analytics       EventFlusher and EventBuffer are bound by AnalyticsInstaller (transient each)
//   signals         the signal bus and the game's ten signals (foundation::BindSignalBus)
// It precedes DataControllerInstaller: AppController registers the player record that the progress
// service reads when it initialises.
#include "platform/di/Installer.h"

namespace game::frame {

class ProjectMonoInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game::frame
