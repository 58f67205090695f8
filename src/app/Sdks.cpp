/*
 * Turns the run's options into one settings value per simulated SDK and builds them all together
 * when Sdks is constructed. Settings kept in content files are loaded first and adjusted
 * afterwards, so the options have the last word.
 */
#include "app/Sdks.h"

#include "platform/core/DataFolder.h"

namespace app {
namespace {

platform::sdk::BackendSdkSettings BackendSettings(const Options& options) {
  platform::sdk::BackendSdkSettings settings;
  settings.source = options.remoteConfig;
  // Headless, the stand-in's latency passes as simulated time, like every other simulated delay.
  settings.readinessDelayOnGameClock = options.headless;
  return settings;
}

platform::sdk::AnalyticsSdkSettings AnalyticsSettings() {
  platform::sdk::AnalyticsSdkSettings settings;
  settings.backendWaitsForSwitch = true;
  return settings;
}

platform::sdk::AdsSdkSettings AdsSettings(const Options& options) {
  using platform::sdk::AdsSdkSettings;
  AdsSdkSettings settings = AdsSdkSettings::Load(platform::core::ContentFolder() / AdsSdkSettings::kContentPath);
  // Set after Load, so it replaces whatever the content file gave: true with --headless, false on
  // the desktop.
  settings.autoClose = options.headless;
  return settings;
}

platform::sdk::StoreReviewSettings ReviewSettings(const Options& options) {
  using platform::sdk::StoreReviewSettings;
  StoreReviewSettings settings =
      StoreReviewSettings::Load(platform::core::ContentFolder() / StoreReviewSettings::kContentPath);
  settings.showCard = !options.headless;
  return settings;
}

}  // namespace

// Members are built in the order Sdks.h declares them. Both folders are read during this
// construction, so they must be set before it.
Sdks::Sdks(const Options& options)
    : backend(BackendSettings(options)),
      analytics(AnalyticsSettings()),
      haptics(platform::sdk::HapticsSettings{.logPulses = !options.headless}),
      ads(AdsSettings(options)),
      notifications(platform::core::DataFolder() / platform::sdk::LocalNotifications::kFileName),
      review(ReviewSettings(options)) {}

}  // namespace app
