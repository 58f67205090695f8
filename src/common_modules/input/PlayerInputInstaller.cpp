/*
 * Registers the settings resource if needed, then binds the settings and the touch input that
 * takes them by injection.
 */
#include "common_modules/input/PlayerInputInstaller.h"

#include "common_modules/input/PlayerInputSettings.h"
#include "common_modules/input/TouchPushPlayerInput.h"
#include "platform/di/Container.h"
#include "platform/engine/Bindings.h"
#include "platform/engine/Resources.h"

namespace game::common_modules::input {

void PlayerInputInstaller::BindSettings(platform::di::Container& container) {
  platform::engine::Resources& resources = platform::engine::GetResources();
  // The resource store can already hold this name from an earlier install, so the file is added
  // only when absent.
  if (!resources.Contains<PlayerInputSettings>(PlayerInputSettings::kResourceName))
    resources.AddJson<PlayerInputSettings>(PlayerInputSettings::kResourceName, kSettingsFile);
  container.Bind<PlayerInputSettings>()
      .FromMethod(
          [] { return platform::engine::bind::FromResource<PlayerInputSettings>(PlayerInputSettings::kResourceName); })
      .AsSingle();
}

void PlayerInputInstaller::InstallBindings(platform::di::Container& container) {
  BindSettings(container);
  // Self and interfaces share one instance, so the object that ticks is the one listeners
  // subscribe to.
  container.BindInterfacesAndSelfTo<TouchPushPlayerInput>().AsSingle();
}

}  // namespace game::common_modules::input
