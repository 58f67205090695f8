#include "app/Sdks.h"

namespace app {
namespace {

platform::sdk::BackendSdkSettings BackendSettings(const Options& options) {
  platform::sdk::BackendSdkSettings settings;
  settings.source = options.remoteConfig;
  // Headless, the stand-in's latency passes as simulated time, like every other simulated delay.
  settings.readinessDelayOnGameClock = options.headless;
  return settings;
}

}  // namespace

Sdks::Sdks(const Options& options)
    : backend(BackendSettings(options)), haptics(platform::sdk::HapticsSettings{.logPulses = !options.headless}) {}

}  // namespace app
