#pragma once
// PlayerMovementInstaller: attaches the library's movement models to a scene: MovementSettings from the
// JSON resource "MovementSettings" (content "CommonModules/MovementSettings.json", registered on first
// use), one instance, then MovementModelsFactory, one instance. The models also need an IPlayerInput
// binding (PlayerInputInstaller). A missing or unreadable settings file stops the scene's context.
#include "platform/di/Installer.h"

namespace game::common_modules::movement {

class PlayerMovementInstaller : public platform::di::Installer {
 public:
  static constexpr const char* kSettingsFile = "CommonModules/MovementSettings.json";
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game::common_modules::movement
