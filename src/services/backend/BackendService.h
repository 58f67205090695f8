#pragma once
// Readiness of the app-backend SDK. The SDK must pass its asynchronous dependency check before any of
// its services may be called; the backend analytics network buffers its events until then and the
// remote-configuration provider starts its fetch only then.
//
// What a caller may rely on:
//   - Init() (the container's initialize step) starts the SDK's dependency check. Its answer arrives on
//     the SDK's worker thread: Available makes the service initialised; any other status is logged as
//     an error naming the status, and the service stays uninitialised for the rest of the process (no
//     retry).
//   - OnInitialize is raised at most once per process, on the thread that made the service initialised
//     (the SDK's worker). A handler added after that runs at once, on the adding thread, and only that
//     handler. The flag and the handler list are guarded by one lock and handlers run outside it over a
//     snapshot, so however Add and the answer interleave, every handler runs exactly once and none is
//     lost. A handler removed before the raise reaches it is not called. Each handler is a
//     catch-and-log boundary.
//   - IsBackendInitialized() may be read from any thread.
//   - The destructor waits for a raise in progress to end; handlers added later are dropped. The SDK
//     must outlive the service.
// LogEvent hands one event to the SDK's event log.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"
#include "platform/sdk/backend/BackendSdk.h"

namespace game::services {

class BackendService : public platform::di::IInitializable {
 public:
  using Deps = platform::di::Deps<platform::sdk::BackendSdk&>;

  struct State;

  // The readiness event: add and remove, as a multicast event.
  class InitializeEvent {
   public:
    platform::EventToken Add(std::function<void()> handler);
    void Remove(platform::EventToken token);
    // Handlers added and not removed (a handler that ran stays until it is removed).
    std::size_t Count() const;

   private:
    friend class BackendService;
    std::shared_ptr<State> state_;
  };

  explicit BackendService(platform::sdk::BackendSdk& sdk);
  ~BackendService() override;
  BackendService(const BackendService&) = delete;
  BackendService& operator=(const BackendService&) = delete;

  void Initialize() override { Init(); }
  void Init();

  bool IsBackendInitialized() const;
  void LogEvent(std::string_view name, std::vector<platform::sdk::BackendParameter> parameters);

  InitializeEvent OnInitialize;

 protected:
  // Stores the flag; raises OnInitialize when it became true. Used by the dependency check's answer.
  void SetBackendInitialized(bool value);

 private:
  platform::sdk::BackendSdk& sdk_;
  std::shared_ptr<State> state_;
};

}  // namespace game::services
