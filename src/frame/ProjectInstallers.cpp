/*
 * Builds the list of makers from which the project context gets its installers. Installers that
 * need nothing from outside are made directly; three local adapters instead resolve ProjectSdks
 * from the container while they install and pass the right SDK to the service's own installer. The
 * adapters let every entry be built without arguments, so ProjectSdks has to be bound before they
 * run.
 */
#include "frame/ProjectInstallers.h"

#include "common/SaveSystemInstaller.h"
#include "common/UserProfileInstaller.h"
#include "common/core/VibrationInstaller.h"
#include "config/RemoteConfigInstaller.h"
#include "frame/GeolocationInstaller.h"
#include "frame/ProjectMonoInstaller.h"
#include "frame/ProjectSdks.h"
#include "frame/SdkBridgesInstaller.h"
#include "frame/SettingsInstaller.h"
#include "gameplay/DataControllerInstaller.h"
#include "platform/core/DataFolder.h"
#include "platform/di/Container.h"
#include "services/ads/AdsInstaller.h"
#include "services/ads/MediationKeys.h"
#include "services/analytics/AnalyticsInstaller.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/backend/IntegrationInstaller.h"
#include "services/version/AppVersionComparerInstaller.h"

namespace game::frame {
namespace {

namespace di = platform::di;

template <class I>
InstallerMaker Plain() {
  return [] { return std::make_unique<I>(); };
}

// The backend's readiness, on the run's backend SDK.
class Integration : public di::Installer {
 public:
  void InstallBindings(di::Container& c) override {
    services::IntegrationInstaller(c.Resolve<ProjectSdks>().backend).InstallBindings(c);
  }
};

// The analytics pipeline, on the run's analytics SDKs and the build's SDK keys.
class Analytics : public di::Installer {
 public:
  void InstallBindings(di::Container& c) override {
    using services::AnalyticsKeys;
    // The keys are read while installing, not when the list is built, so each run that installs
    // reads them again.
    const AnalyticsKeys keys = AnalyticsKeys::Load(platform::core::ContentFolder() / AnalyticsKeys::kContentPath);
    services::AnalyticsInstaller(c.Resolve<ProjectSdks>().analytics, keys).InstallBindings(c);
  }
};

// The advertisements, on the run's ad SDK and the build's mediation keys.
class Ads : public di::Installer {
 public:
  void InstallBindings(di::Container& c) override {
    using services::MediationKeys;
    const MediationKeys keys = MediationKeys::Load(platform::core::ContentFolder() / MediationKeys::kContentPath);
    services::AdsInstaller(c.Resolve<ProjectSdks>().ads, keys).InstallBindings(c);
  }
};

}  // namespace

std::vector<InstallerMaker> ProjectInstallers() {
  // Building the list creates no installer; that happens when a maker is called. The position of
  // an entry is its place in the attach order.
  return {
      Plain<common::SaveSystemInstaller>(),
      Plain<common::UserProfileInstaller>(),
      Plain<Integration>(),
      Plain<config::RemoteConfigInstaller>(),
      Plain<GeolocationInstaller>(),
      Plain<services::AppVersionComparerInstaller>(),
      Plain<Ads>(),
      Plain<ProjectMonoInstaller>(),
      Plain<gameplay::DataControllerInstaller>(),
      Plain<Analytics>(),
      Plain<SdkBridgesInstaller>(),
      Plain<common::VibrationInstaller>(),
      Plain<SettingsInstaller>(),
  };
}

}  // namespace game::frame
