#pragma once
// The project context's own objects, in this order (the steps name what each row is for; rows of
// services that are not there yet are left as comments where they go):
//   consent        GdprRoot, IGdprChecker
//   scenes         SceneLoader
//   resources      SpriteAtlasesContainer
//   app shell      MonoEventsBroadcaster (a copy of the template "MonoEventsBroadcaster"; single;
//                  created when the context starts), the player record and what the app shell does
//                  (AppShellStandIn.h), QualityController
//   user interface ResourceWidgetDataProvider
//   signals        the signal bus and the game's ten signals (foundation::BindSignalBus)
// It precedes DataControllerInstaller: the progress service reads the player record registered here.
#include "platform/di/Installer.h"

namespace game::frame {

class ProjectMonoInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game::frame
