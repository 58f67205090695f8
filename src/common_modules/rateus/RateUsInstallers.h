#pragma once
// The installers a scene attaches to use the rate-us prompt.
//
// RateSettingsInstaller: binds its RateUsConfig (which must outlive the context). FromResource() reads
// the JSON resource "RateUsConfig" (content "CommonModules/RateUsConfig.json").
// RateUsInstaller (scene), each one instance: RateUsModel, RateUsService, the scene's RateUsPopupView
// (inactive objects included), RateUsPopupModel, RateUsPopupController (initialised and disposed by the
// context), IRateUs as AndroidRateUs. Then it registers RateUsData with the save container (read from
// its file at once), unless an earlier start of the scene in this process did so already. The scene
// must bind an IRateConditionalProvider (the game's value), or the model cannot be built.
#include "platform/di/Installer.h"

namespace platform::engine {
class Scene;
}

namespace game::common_modules::rateus {

struct RateUsConfig;

class RateSettingsInstaller : public platform::di::Installer {
 public:
  static constexpr const char* kConfigFile = "CommonModules/RateUsConfig.json";

  explicit RateSettingsInstaller(RateUsConfig& config) : config(&config) {}
  void InstallBindings(platform::di::Container& container) override;
  // The designer's config from the resources (registered on first use); null when it cannot be read.
  static RateUsConfig* FromResource();

  RateUsConfig* config;
};

class RateUsInstaller : public platform::di::Installer {
 public:
  explicit RateUsInstaller(platform::engine::Scene& scene) : scene_(scene) {}
  void InstallBindings(platform::di::Container& container) override;

 private:
  platform::engine::Scene& scene_;
};

}  // namespace game::common_modules::rateus
