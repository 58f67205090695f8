/*
 * Delivers events to the social SDK, whose initialisation finishes through a callback. Until then
 * Track fills the buffer; the successful callback activates the app and replays the buffer through
 * Track, which by that time logs directly. Init, a return from pause and ShareData all go through
 * ActivateSocialSdk, so each of them can also retry an initialisation that failed earlier.
 */
#include "services/analytics/SocialAnalyticsNetwork.h"

#include <exception>
#include <optional>
#include <utility>

#include "frame/MonoEventsBroadcaster.h"
#include "platform/core/Log.h"
#include "platform/sdk/analytics/SocialSdk.h"

namespace game::services {

SocialAnalyticsNetwork::SocialAnalyticsNetwork(platform::sdk::SocialSdk& sdk, EventBuffer& buffer,
                                               EventFlusher& eventFlusher,
                                               frame::MonoEventsBroadcaster& monoEventsBroadcaster)
    : sdk_(sdk), buffer_(buffer), eventFlusher_(eventFlusher), monoEventsBroadcaster_(&monoEventsBroadcaster) {}

SocialAnalyticsNetwork::~SocialAnalyticsNetwork() {
  // Ended first, so an SDK callback that is still due sees a dead lifetime and returns.
  lifetime_.End();
  // The broadcaster's object may be gone first at teardown; its event went with it.
  if (frame::MonoEventsBroadcaster* broadcaster = monoEventsBroadcaster_.Get(); broadcaster && listening_)
    broadcaster->ApplicationPause.Remove(this, &SocialAnalyticsNetwork::OnApplicationPause);
}

void SocialAnalyticsNetwork::Init() {
  ActivateSocialSdk(nullptr);
  // listening_ keeps a repeated Init from registering the handler twice.
  if (frame::MonoEventsBroadcaster* broadcaster = monoEventsBroadcaster_.Get(); broadcaster && !listening_) {
    broadcaster->ApplicationPause.Add(this, &SocialAnalyticsNetwork::OnApplicationPause);
    listening_ = true;
  }
}

void SocialAnalyticsNetwork::OnApplicationPause(bool paused) {
  if (!paused) ActivateSocialSdk(nullptr);
}

void SocialAnalyticsNetwork::ActivateSocialSdk(std::function<void()> callback) {
  try {
    if (sdk_.IsInitialized()) {
      sdk_.ActivateApp();
      if (callback) callback();
      return;
    }
    sdk_.Init([this, alive = lifetime_.Ref(), callback = std::move(callback)] {
      // Must stay ahead of any use of this, which may be gone when the SDK calls back.
      if (!alive.Alive()) return;
      // The callback needs its own catch: when it runs later, the outer try block has already been
      // left.
      try {
        if (!sdk_.IsInitialized()) {
          platform::log::Error("Failed to initialize the social SDK");
          return;
        }
        sdk_.ActivateApp();
        FlushEvents();
        if (callback) callback();
      } catch (...) {
        platform::log::Error("{}", platform::log::Describe(std::current_exception()));
      }
    });
  } catch (...) {
    platform::log::Error("{}", platform::log::Describe(std::current_exception()));
  }
}

void SocialAnalyticsNetwork::Track(std::string_view eventName, platform::core::ParamMap* parameters) {
  if (sdk_.IsInitialized()) {
    sdk_.LogAppEvent(eventName, std::nullopt, parameters ? *parameters : platform::core::ParamMap{});
  } else {
    buffer_.Add(eventName, parameters);
  }
}

void SocialAnalyticsNetwork::FlushEvents() {
  // Without this check the replay would call Track, which would put the events back into the
  // buffer being emptied.
  if (sdk_.IsInitialized()) eventFlusher_.FlushEvents(buffer_, *this);
}

void SocialAnalyticsNetwork::ShareData(bool consent) {
  // Capturing this is sound because the callback runs either within this call or after the
  // lifetime check in ActivateSocialSdk.
  ActivateSocialSdk([this, consent] {
    sdk_.SetAutoLogAppEventsEnabled(consent);
    sdk_.SetAdvertiserIdCollectionEnabled(consent);
  });
}

}  // namespace game::services
