/*
 * Binds the focus-saving component as NonLazy, so that it is created without being asked for: it
 * works through engine callbacks, and nothing has to resolve it.
 */
#include "common/CommonInstaller.h"

#include "common/GameController.h"
#include "platform/di/Container.h"
#include "platform/engine/Bindings.h"

namespace game::common {

void CommonInstaller::InstallBindings(platform::di::Container& container) {
  container.Bind<GameController>()
      .FromMethod([](platform::di::Container& c) {
        return &platform::engine::bind::OnNewObject<GameController>(c, "GameController");
      })
      .AsSingle()
      .NonLazy();
}

}  // namespace game::common
