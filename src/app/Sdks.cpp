#include "app/Sdks.h"

#include <chrono>

#include "platform/core/DataFolder.h"

namespace app {
namespace {

platform::sdk::BackendSdkSettings BackendSettings(const Options& options) {
  platform::sdk::BackendSdkSettings settings;
  settings.source = options.remoteConfig;
  if (options.headless) settings.readinessDelay = std::chrono::milliseconds(0);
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

Sdks::Sdks(const Options& options)
    : backend(BackendSettings(options)),
      haptics(platform::sdk::HapticsSettings{.logPulses = !options.headless}),
      notifications(platform::core::DataFolder() / platform::sdk::LocalNotifications::kFileName),
      review(ReviewSettings(options)) {}

}  // namespace app
