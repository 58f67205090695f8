/*
 * Binds the region lookup's manager as one shared object, built around the address read from the
 * settings.
 */
#include "frame/GeolocationInstaller.h"

#include <memory>

#include "frame/GeolocationManager.h"
#include "frame/GeolocationSettings.h"
#include "frame/SettingsAsset.h"
#include "platform/di/Container.h"

namespace game::frame {

void GeolocationInstaller::InstallBindings(platform::di::Container& c) {
  const GeolocationSettings& settings =
      LoadSettingsAsset<GeolocationSettings>("GeolocationSettings", GeolocationSettings::kContentPath);
  // The lambda keeps its own copy of the address, since it runs when the manager is first needed,
  // after InstallBindings has returned.
  c.Bind<GeolocationManager>()
      .FromMethod([url = settings.IP_GEO_API_URL] { return std::make_unique<GeolocationManager>(url); })
      .AsSingle();
}

}  // namespace game::frame
