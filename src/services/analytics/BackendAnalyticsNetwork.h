#pragma once
// The backend network: sends only the events on its list ("bi_install", "bi_install_aso") to the
// backend SDK's analytics, with typed parameters, holding them back until the backend is ready.
//
//   Init: FlushBackendEvents is added to BackendService.OnInitialize.
//   Track(name, parameters), for a listed name:
//     1. the parameters become backend parameters in their order, null values skipped, by kind:
//        text -> text; int32 -> int64 (sign-extended); int64 -> int64; float -> double; double ->
//        double; bool and enumeration values are left out;
//     2. the backend ready: the event is logged at once; otherwise the caller's parameters (not the
//        converted list) are added to the buffer;
//     3. an exception on the way is logged as an error and the event is lost.
//   FlushBackendEvents (on OnInitialize): the backend ready: the buffer is replayed into Track, so the
//     held events are converted and logged.
//   ShareData(c): the backend ready: analytics collection is switched to c at once; otherwise a one-shot
//     OnInitialize handler switches it at readiness (and removes itself).
//
// Threads: OnInitialize is raised on the backend's worker thread, so the flush and the one-shot switch
// run there. The readiness test and the buffering of Track, and the whole flush, run under the
// buffer's lock: an event is either logged at once or stored before the flush takes the lock, and none
// is left in the buffer after the flush. Destroying the network waits for a flush or switch in progress
// and removes its handlers, so none runs on a destroyed network.
//
// The events are logged with the backend SDK's analytics stand-in (BackendAnalyticsSdk), the same one
// the acquisition milestones use; BackendService tells readiness.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Deps.h"
#include "platform/sdk/backend/BackendSdk.h"
#include "services/analytics/EventBuffer.h"
#include "services/analytics/IAnalytics.h"

namespace platform::sdk {
class BackendAnalyticsSdk;
}

namespace game::services {

class BackendService;

class BackendAnalyticsNetwork : public IAnalyticsNetwork {
 public:
  using Deps = platform::di::Deps<BackendService&, platform::sdk::BackendAnalyticsSdk&, EventBuffer&, EventFlusher&>;
  BackendAnalyticsNetwork(BackendService& service, platform::sdk::BackendAnalyticsSdk& sdk, EventBuffer& buffer,
                          EventFlusher& eventFlusher);
  ~BackendAnalyticsNetwork() override;
  BackendAnalyticsNetwork(const BackendAnalyticsNetwork&) = delete;
  BackendAnalyticsNetwork& operator=(const BackendAnalyticsNetwork&) = delete;

  void Init() override;
  void Track(std::string_view eventName, platform::core::ParamMap* parameters) override;
  void ShareData(bool consent) override;
  void FlushBackendEvents();

  const std::vector<std::string>& Placements() const { return placements_; }
  const EventBuffer& Buffer() const { return buffer_; }

  // The backend parameters of an event's parameters (step 1 above).
  static std::vector<platform::sdk::BackendParameter> ToBackendParameters(const platform::core::ParamMap* parameters);

  struct Shared;

 private:
  BackendService& service_;
  platform::sdk::BackendAnalyticsSdk& sdk_;
  EventBuffer& buffer_;
  EventFlusher& eventFlusher_;
  std::vector<std::string> placements_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace game::services
