/*
 * Loads three designer assets while installing, not on first use, and binds each as an instance.
 * The engine resource owns the asset and the container refers to it. A file that fails to load
 * still yields a bound object, holding the defaults of its type.
 */
#include "frame/SettingsInstaller.h"

#include "economy/LevelReward.h"
#include "frame/SettingsAsset.h"
#include "frame/SupportSettings.h"
#include "platform/di/Container.h"
#include "services/version/AppVersionComparerSettings.h"

namespace game::frame {

void SettingsInstaller::InstallBindings(platform::di::Container& c) {
  c.Bind<economy::LevelReward>().FromInstance(
      LoadSettingsAsset<economy::LevelReward>("LevelReward", economy::LevelReward::kContentPath));
  c.Bind<services::AppVersionComparerSettings>().FromInstance(LoadSettingsAsset<services::AppVersionComparerSettings>(
      "AppVersionComparerSettings", services::AppVersionComparerSettings::kContentPath));
  c.Bind<SupportSettings>().FromInstance(
      LoadSettingsAsset<SupportSettings>("SupportSettings", SupportSettings::kContentPath));
}

}  // namespace game::frame
