#pragma once
// The simulated app-backend SDK: its dependency check, its remote configuration and its event log.
//
// Dependency check: CheckAndFixDependenciesAsync(done) answers settings.readinessStatus on a worker
// thread (a real std::thread) after settings.readinessDelay; `done` runs on that thread. With
// readinessDelayOnGameClock the delay passes on the game clock first (call it on the main thread) and
// the thread then answers at once. The check is real work in flight (platform/core/WorkInFlight.h):
// where answers are settled (headless runs), `done` runs on the main thread at the next settle, the
// same frame in every run. The SDK's destructor stops checks that have not answered yet (their
// `done` is never called) and joins them.
//
// Remote configuration, as the real backend keeps it:
//   - Active values: what ActiveKeys/GetValue read. They are kept in
//     <storageFolder>/"remote_config.json" and loaded by the constructor, so values activated in an
//     earlier run are there before any fetch. A store that cannot be read is moved aside
//     ("remote_config.json.corrupt-<UTC time>") with an error in the log, and the SDK starts empty.
//   - Fetch(cacheAge, done): may be called from any thread; `done` always runs on the main thread
//     (posted through the tasks module), after settings.fetchLatency of game time, with:
//       Failure   when the device is not reachable (platform::core::AppInfo), the failure mode says so,
//                 no source is set, or the source cannot be read or is not a value document;
//       Cancelled when the failure mode says so;
//       Success   otherwise: the source's values become the fetched values (not yet active). A
//                 cacheAge above zero with a successful fetch younger than that answers Success at once
//                 after the latency, from the cache, without reading the source.
//     A URL source is fetched with the HTTP client (its worker and deadline, settings.httpTimeout); a
//     file source is read on a worker (tasks::RunOnWorker). Both are real work in flight.
//     A failed fetch logs its cause once: a cause that repeats on later fetches is not logged again.
//   - Activate(): the fetched values replace the active ones and are stored (atomically); true when
//     there were fetched values not yet activated. A failed store write is logged; the values are
//     still active in memory.
// Nothing is answered after the SDK is destroyed.
//
// Event log: LogEvent(name, parameters) records the event with its typed parameters.
// Every call (check, fetch, activate, log) is recorded in order for tests (RecordedCalls).
// All operations are thread-safe.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/sdk/backend/BackendSdkSettings.h"
#include "platform/sdk/backend/ConfigValue.h"

namespace platform::core {
class IHttpClient;
}

namespace platform::sdk {

// One typed parameter of a backend event.
struct BackendParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
  bool operator==(const BackendParameter&) const = default;
};

struct BackendEvent {
  std::string name;
  std::vector<BackendParameter> parameters;
  bool operator==(const BackendEvent&) const = default;
};

class BackendSdk {
 public:
  static constexpr const char* kStoreFileName = "remote_config.json";

  explicit BackendSdk(BackendSdkSettings settings = {});
  // With a given HTTP client (tests); null: a platform::core::HttpClient of its own.
  BackendSdk(BackendSdkSettings settings, std::shared_ptr<core::IHttpClient> http);
  ~BackendSdk();
  BackendSdk(const BackendSdk&) = delete;
  BackendSdk& operator=(const BackendSdk&) = delete;

  // ---- dependency check
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);

  // ---- remote configuration
  std::vector<std::string> ActiveKeys() const;
  bool HasActiveKey(std::string_view key) const;
  std::optional<ConfigValue> GetValue(std::string_view key) const;
  void Fetch(std::chrono::seconds cacheAge, std::function<void(FetchStatus)> done);
  bool Activate();

  // ---- events
  void LogEvent(std::string_view name, std::vector<BackendParameter> parameters = {});
  std::vector<BackendEvent> LoggedEvents() const;

  // ---- settings and test hooks
  BackendSdkSettings Settings() const;
  void SetSource(std::string source);
  void SetFailureMode(BackendFailureMode mode);
  // "CheckAndFixDependenciesAsync", "Fetch(<cache age>)", "Activate", "LogEvent(<name>)".
  std::vector<std::string> RecordedCalls() const;

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
  core::Lifetime lifetime_;
};

}  // namespace platform::sdk
