/*
 * Bridges the backend SDK to the provider interface: a fetch is held back until the backend
 * reports that it is initialized, then its outcome completes a task. Reads do not wait for any of
 * this; they go straight to the SDK's active values and are narrowed to the requested type.
 * Callbacks capture references to the service and the SDK, not the provider itself.
 */
#include "config/BackendRemoteConfig.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/sdk/backend/BackendSdk.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "services/backend/BackendService.h"

namespace game::config {

namespace {

// Starts the SDK's fetch; the answer comes on the main thread.
void TryFetch(platform::sdk::BackendSdk& sdk, platform::tasks::TaskCompletionSource<bool> source) {
  sdk.Fetch(std::chrono::seconds(0), [&sdk, source](platform::sdk::FetchStatus status) {
    const bool ok = status != platform::sdk::FetchStatus::Failure;
    // Activation comes before the result is set, because whoever awaits the task goes on to read
    // the active values.
    if (ok) sdk.Activate();
    source.TrySetResult(ok);
  });
}

}  // namespace

BackendRemoteConfig::BackendRemoteConfig(services::BackendService& backendService, platform::sdk::BackendSdk& sdk)
    : backendService_(backendService), sdk_(sdk) {}

platform::tasks::Task<bool> BackendRemoteConfig::FetchFromServerAsync() {
  platform::tasks::TaskCompletionSource<bool> source;
  // The handler may run at once (inside Add), later on the SDK's worker, or race between the two.
  struct Once {
    std::atomic<bool> ran{false};
    std::atomic<std::uint64_t> token{0};
  };
  auto once = std::make_shared<Once>();
  services::BackendService& backend = backendService_;
  platform::sdk::BackendSdk& sdk = sdk_;
  const platform::EventToken token = backend.OnInitialize.Add([&backend, &sdk, source, once] {
    // The exchange lets only the first call through, so a repeated notice starts no second fetch.
    if (once->ran.exchange(true)) return;
    backend.OnInitialize.Remove(platform::EventToken{once->token.load()});
    TryFetch(sdk, source);
  });
  // The handler sets ran and then reads token, while this side stores token and then reads ran.
  // Whichever way they interleave, at least one side sees the other's write and removes the
  // handler with the real token.
  once->token.store(token.id);
  if (once->ran.load()) backend.OnInitialize.Remove(token);
  return source.GetTask();
}

std::optional<RemoteValue> BackendRemoteConfig::GetValue(std::string_view key, RemoteValueType type) {
  const std::optional<platform::sdk::ConfigValue> value = sdk_.GetValue(key);
  if (!value) return std::nullopt;
  return ConvertConfigValue(*value, type);
}

std::optional<RemoteValue> ConvertConfigValue(const platform::sdk::ConfigValue& value, RemoteValueType type) {
  switch (type) {
    case RemoteValueType::String:
      return RemoteValue(value.StringValue());
    case RemoteValueType::Int: {
      const auto v = value.LongValue();
      // For example, 3000000000 reads as a 64-bit value but exceeds the int maximum of 2147483647,
      // so it answers nothing instead of wrapping.
      if (!v || !std::in_range<int>(*v)) return std::nullopt;
      return RemoteValue(static_cast<int>(*v));
    }
    case RemoteValueType::Long: {
      const auto v = value.LongValue();
      if (!v) return std::nullopt;
      return RemoteValue(*v);
    }
    case RemoteValueType::Float: {
      const auto v = value.DoubleValue();
      // The limit is checked before the cast, since converting an out-of-range double to float is
      // undefined; 1e39 answers nothing. NaN passes this comparison and is refused later by
      // RemoteRange::Contains.
      if (!v || std::fabs(*v) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
      return RemoteValue(static_cast<float>(*v));
    }
    case RemoteValueType::Double: {
      const auto v = value.DoubleValue();
      if (!v) return std::nullopt;
      return RemoteValue(*v);
    }
    case RemoteValueType::Bool: {
      const auto v = value.BooleanValue();
      if (!v) return std::nullopt;
      return RemoteValue(*v);
    }
  }
  return std::nullopt;
}

bool BackendRemoteConfig::HasKey(std::string_view key) { return sdk_.HasActiveKey(key); }

}  // namespace game::config
