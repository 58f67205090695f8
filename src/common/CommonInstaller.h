#pragma once
// Binds the common library's focus-saving GameController as a single: a new component on a new object
// ("GameController") of the context's scene, injected with the context's save container. The game's
// contexts do not attach it (the app shell saves on focus loss); a scene that wants the library's own
// save point attaches it after SaveSystemInstaller.
#include "platform/di/Installer.h"

namespace game::common {

class CommonInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game::common
