#pragma once
// The store pages of the app (designer data in content/Settings/AppVersionComparerSettings.json): the
// update window opens GetStoreUrl() when the remote minimal version asks for an update. The asset is
// not bound by AppVersionComparerInstaller: the frame's SettingsInstaller binds it, with the other
// settings assets.
#include <string>

#include "platform/json/Members.h"

namespace game::services {

struct AppVersionComparerSettings {
  static constexpr const char* kContentPath = "Settings/AppVersionComparerSettings.json";

  std::string IosStoreUrl;
  std::string AndroidStoreUrl;

  const std::string& GetStoreUrl() const { return AndroidStoreUrl; }

  static void Describe(platform::json::Members<AppVersionComparerSettings>& m) {
    m.Field("IosStoreUrl", &AppVersionComparerSettings::IosStoreUrl)
        .Field("AndroidStoreUrl", &AppVersionComparerSettings::AndroidStoreUrl);
  }
};

}  // namespace game::services
