#pragma once
// The social network: sends every event as an app event of the social SDK, holding events back until
// the SDK is initialised.
//   Init: ActivateSocialSdk(null), then listen to the app shell's pause event
//         (MonoEventsBroadcaster::ApplicationPause): on every return from pause, ActivateSocialSdk(null)
//         again.
//   ActivateSocialSdk(callback), inside a catch-all that logs the exception's message:
//     - SDK initialised: activate the app, then run callback;
//     - otherwise initialise it; when it then reports itself initialised: activate the app, FlushEvents,
//       run callback; when it does not: log an error and do nothing else (the buffered events wait for a
//       later activation that succeeds).
//   Track: the SDK initialised: log the app event (no value to sum); otherwise add it to the buffer.
//   FlushEvents: the SDK initialised: replay the buffer into Track (EventFlusher), which empties it.
//   ShareData(c): ActivateSocialSdk with a callback that switches automatic app-event logging and
//     advertiser-id collection to c.
// Main thread only. Callbacks still due after the network is gone are not run.
#include <functional>
#include <string_view>

#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/engine/Ref.h"
#include "services/analytics/EventBuffer.h"
#include "services/analytics/IAnalytics.h"

namespace platform::sdk {
class SocialSdk;
}
namespace game::frame {
class MonoEventsBroadcaster;
}

namespace game::services {

class SocialAnalyticsNetwork : public IAnalyticsNetwork {
 public:
  using Deps =
      platform::di::Deps<platform::sdk::SocialSdk&, EventBuffer&, EventFlusher&, frame::MonoEventsBroadcaster&>;
  SocialAnalyticsNetwork(platform::sdk::SocialSdk& sdk, EventBuffer& buffer, EventFlusher& eventFlusher,
                         frame::MonoEventsBroadcaster& monoEventsBroadcaster);
  ~SocialAnalyticsNetwork() override;
  SocialAnalyticsNetwork(const SocialAnalyticsNetwork&) = delete;
  SocialAnalyticsNetwork& operator=(const SocialAnalyticsNetwork&) = delete;

  void Init() override;
  void Track(std::string_view eventName, platform::core::ParamMap* parameters) override;
  void ShareData(bool consent) override;

  void ActivateSocialSdk(std::function<void()> callback);
  void OnApplicationPause(bool paused);
  void FlushEvents();

  const EventBuffer& Buffer() const { return buffer_; }

 private:
  platform::sdk::SocialSdk& sdk_;
  EventBuffer& buffer_;
  EventFlusher& eventFlusher_;
  platform::engine::Ref<frame::MonoEventsBroadcaster> monoEventsBroadcaster_;
  bool listening_ = false;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::services
