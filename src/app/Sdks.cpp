#include "app/Sdks.h"

#include <chrono>

namespace app {
namespace {

platform::sdk::BackendSdkSettings BackendSettings(const Options& options) {
  platform::sdk::BackendSdkSettings settings;
  settings.source = options.remoteConfig;
  if (options.headless) settings.readinessDelay = std::chrono::milliseconds(0);
  return settings;
}

}  // namespace

Sdks::Sdks(const Options& options)
    : backend(BackendSettings(options)), haptics(platform::sdk::HapticsSettings{.logPulses = !options.headless}) {}

}  // namespace app
