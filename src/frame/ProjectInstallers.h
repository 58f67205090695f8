#pragma once
// The installers of the project context, in the order they are attached (each made fresh for a run):
//    1. SaveSystemInstaller          the save container (the profile and analytics register with it
//                                    while they install, so it comes first)
//    2. UserProfileInstaller         the profile; UserInventory and UserData registered
//    3. IntegrationInstaller         the backend SDK's readiness
//    4. RemoteConfigInstaller        remote configuration
//    5. GeolocationInstaller         the IP region lookup
//    6. AppVersionComparerInstaller  version comparison
//    7. AdsInstaller                 advertisements
//    8. ProjectMonoInstaller         consent, scene loader, app shell, signals (ProjectMonoInstaller.h)
//    9. DataControllerInstaller      the catalogue, the balance and the progress service
//   10. AnalyticsInstaller           the analytics pipeline; AnalyticsData registered
//   11. SdkBridgesInstaller          the haptics SDK and the SDKs' callback objects
//   12. VibrationInstaller           the common library's haptics switch
//   13. SettingsInstaller            the designer's settings assets
// The installers that take an SDK find the run's SDKs in a ProjectSdks bound ahead of them
// (ProjectSdks.h).
#include <functional>
#include <memory>
#include <vector>

#include "platform/di/Installer.h"

namespace game::frame {

using InstallerMaker = std::function<std::unique_ptr<platform::di::Installer>()>;

std::vector<InstallerMaker> ProjectInstallers();

}  // namespace game::frame
