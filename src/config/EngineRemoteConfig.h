#pragma once
// The remote-configuration provider over the engine's own remote settings (platform::engine::
// RemoteSettings): an alternative to BackendRemoteConfig that no installer binds.
//
// What a caller may rely on:
//   - FetchFromServerAsync waits for the settings' next completion notice, then stops listening and
//     answers true (always: the notice carries no failure). A provider destroyed first stops listening;
//     its pending fetch then never completes.
//   - HasKey asks the settings.
//   - GetValue reads the key as string, int, float or bool through the settings' own readings; other
//     field types (long, double), an absent key or a text that does not read as the type answer
//     nothing.
// Main thread only; the settings must outlive the provider.
#include <vector>

#include "config/IRemoteConfigProvider.h"
#include "platform/core/Event.h"

namespace platform::engine {
class RemoteSettings;
}

namespace game::config {

class EngineRemoteConfig : public IRemoteConfigProvider {
 public:
  explicit EngineRemoteConfig(platform::engine::RemoteSettings& settings);
  ~EngineRemoteConfig() override;
  EngineRemoteConfig(const EngineRemoteConfig&) = delete;
  EngineRemoteConfig& operator=(const EngineRemoteConfig&) = delete;

  platform::tasks::Task<bool> FetchFromServerAsync() override;
  std::optional<RemoteValue> GetValue(std::string_view key, RemoteValueType type) override;
  bool HasKey(std::string_view key) override;

 private:
  platform::engine::RemoteSettings& settings_;
  std::vector<platform::EventToken> listening_;  // the handlers of the pending fetches
};

}  // namespace game::config
