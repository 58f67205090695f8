/*
 * Wires the rate prompt into a container: one installer supplies the settings, the other the
 * model, service, popup and saved record. Both are needed together, because RateUsModel and
 * RateUsPopupModel take RateUsConfig by reference.
 */
#include "common_modules/rateus/RateUsInstallers.h"

#include <memory>

#include "common/DataContainer.h"
#include "common_modules/rateus/RateUsConfig.h"
#include "common_modules/rateus/RateUsData.h"
#include "common_modules/rateus/RateUsPopup.h"
#include "common_modules/rateus/RateUsService.h"
#include "platform/di/Container.h"
#include "platform/di/Error.h"
#include "platform/engine/Bindings.h"
#include "platform/engine/Resources.h"

namespace game::common_modules::rateus {

void RateSettingsInstaller::InstallBindings(platform::di::Container& container) {
  // FromResource may return null and the field is public, so the pointer is tested before it is
  // dereferenced.
  if (!config) throw platform::di::Error("RateSettingsInstaller: no RateUsConfig");
  container.Bind<RateUsConfig>().FromInstance(*config);
}

RateUsConfig* RateSettingsInstaller::FromResource() {
  platform::engine::Resources& resources = platform::engine::GetResources();
  if (!resources.Contains<RateUsConfig>(RateUsConfig::kResourceName))
    resources.AddJson<RateUsConfig>(RateUsConfig::kResourceName, kConfigFile);
  return resources.Load<RateUsConfig>(RateUsConfig::kResourceName).get();
}

void RateUsInstaller::InstallBindings(platform::di::Container& container) {
  platform::engine::Scene& scene = scene_;
  container.Bind<RateUsModel>().AsSingle();
  container.Bind<RateUsService>().AsSingle();
  container.Bind<RateUsPopupView>()
      .FromMethod([&scene] { return &platform::engine::bind::InScene<RateUsPopupView>(scene); })
      .AsSingle();
  container.Bind<RateUsPopupModel>().AsSingle();
  // AndroidRateUs shows the popup through this controller and listens to its OnRateApp, so both
  // uses must meet in a single instance.
  container.BindInterfacesAndSelfTo<RateUsPopupController>().AsSingle();
  container.Bind<IRateUs>().To<AndroidRateUs>().AsSingle();
  // Resolved while bindings are still being installed, so DataContainer must already be bound when
  // this runs.
  auto& data = container.Resolve<common::DataContainer>();
  if (!data.Contains<RateUsData>()) data.RegisterSaveable(std::make_unique<RateUsData>());
}

}  // namespace game::common_modules::rateus
