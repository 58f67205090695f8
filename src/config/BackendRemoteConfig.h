#pragma once
// The remote-configuration provider over the backend SDK.
//
// What a caller may rely on:
//   - FetchFromServerAsync waits for the backend's readiness (BackendService.OnInitialize; at once
//     when it is ready already), then asks the SDK for a fetch with a cache age of zero and continues
//     on the main thread: a fetch that ended in error answers false; otherwise (success or
//     cancelled) the fetched values are activated and the answer is true. Until the backend is ready
//     the task stays pending; a backend that never becomes ready leaves it pending for good.
//   - GetValue reads the key's active value (ConvertConfigValue, also for the fuzz target): string as its text; int from the 64-bit reading when it
//     fits in 32 bits; long the 64-bit reading; float from the double reading when it fits in a float;
//     double; bool. A value that does not read as the type (or does not fit) answers nothing.
//   - HasKey: the key is among the active keys.
// The backend service and the SDK must outlive the provider.
#include <memory>

#include "config/IRemoteConfigProvider.h"
#include "platform/di/Deps.h"

namespace platform::sdk {
class BackendSdk;
class ConfigValue;
}  // namespace platform::sdk
namespace game::services {
class BackendService;
}

namespace game::config {

// The reading of one SDK value as a field type, as GetValue answers it.
std::optional<RemoteValue> ConvertConfigValue(const platform::sdk::ConfigValue& value, RemoteValueType type);

class BackendRemoteConfig : public IRemoteConfigProvider {
 public:
  using Deps = platform::di::Deps<services::BackendService&, platform::sdk::BackendSdk&>;
  BackendRemoteConfig(services::BackendService& backendService, platform::sdk::BackendSdk& sdk);

  platform::tasks::Task<bool> FetchFromServerAsync() override;
  std::optional<RemoteValue> GetValue(std::string_view key, RemoteValueType type) override;
  bool HasKey(std::string_view key) override;

 private:
  services::BackendService& backendService_;
  platform::sdk::BackendSdk& sdk_;
};

}  // namespace game::config
