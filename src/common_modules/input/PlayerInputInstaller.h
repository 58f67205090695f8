#pragma once
// PlayerInputInstaller: attaches the library's generic touch input to a scene: the settings from the
// JSON resource "PlayerInputSettings" (content "CommonModules/PlayerInputSettings.json", registered on
// first use), then TouchPushPlayerInput as itself, IPlayerInput and the per-frame tick, one instance.
// A missing or unreadable settings file stops the scene's context (a broken install).
// A desktop host binds EditorPlayerInput in its place (BindSettings, then its own binding).
#include "platform/di/Installer.h"

namespace game::common_modules::input {

class PlayerInputInstaller : public platform::di::Installer {
 public:
  static constexpr const char* kSettingsFile = "CommonModules/PlayerInputSettings.json";

  void InstallBindings(platform::di::Container& container) override;
  // The settings binding alone.
  static void BindSettings(platform::di::Container& container);
};

}  // namespace game::common_modules::input
