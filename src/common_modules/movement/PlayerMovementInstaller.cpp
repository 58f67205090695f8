/*
 * Registers the movement settings and the models factory with a container, after making sure the
 * settings' JSON resource is known.
 */
#include "common_modules/movement/PlayerMovementInstaller.h"

#include "common_modules/movement/MovementModelsFactory.h"
#include "common_modules/movement/MovementSettings.h"
#include "platform/di/Container.h"
#include "platform/engine/Bindings.h"
#include "platform/engine/Resources.h"

namespace game::common_modules::movement {

void PlayerMovementInstaller::InstallBindings(platform::di::Container& container) {
  platform::engine::Resources& resources = platform::engine::GetResources();
  // The resources come from a global accessor and may already hold this entry from an earlier
  // install, so it is added only when absent. The binding below looks it up by the same name and
  // type.
  if (!resources.Contains<MovementSettings>(MovementSettings::kResourceName))
    resources.AddJson<MovementSettings>(MovementSettings::kResourceName, kSettingsFile);
  container.Bind<MovementSettings>()
      .FromMethod(
          [] { return platform::engine::bind::FromResource<MovementSettings>(MovementSettings::kResourceName); })
      .AsSingle();
  container.Bind<MovementModelsFactory>().AsSingle();
}

}  // namespace game::common_modules::movement
