#include "services/analytics/SocialAnalyticsNetwork.h"

#include <exception>
#include <optional>
#include <utility>

#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/World.h"
#include "platform/sdk/analytics/SocialSdk.h"

namespace game::services {

SocialAnalyticsNetwork::SocialAnalyticsNetwork(platform::sdk::SocialSdk& sdk, EventBuffer& buffer,
                                               EventFlusher& eventFlusher)
    : sdk_(sdk), buffer_(buffer), eventFlusher_(eventFlusher) {}

SocialAnalyticsNetwork::~SocialAnalyticsNetwork() {
  lifetime_.End();
  // The application belongs to the world; it is gone when the world is.
  if (application_ && platform::engine::World::HasCurrent() &&
      &platform::engine::World::Current().GetApplication() == application_) {
    application_->PauseChanged.Remove(platform::EventToken{pauseToken_});
  }
}

void SocialAnalyticsNetwork::Init() {
  ActivateSocialSdk(nullptr);
  if (platform::engine::World::HasCurrent()) {
    application_ = &platform::engine::World::Current().GetApplication();
    pauseToken_ = application_->PauseChanged.Add(this, &SocialAnalyticsNetwork::OnApplicationPause).id;
  } else {
    platform::log::Warning("Social analytics: no application to follow pause and resume");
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
      if (!alive.Alive()) return;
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
  if (sdk_.IsInitialized()) eventFlusher_.FlushEvents(buffer_, *this);
}

void SocialAnalyticsNetwork::ShareData(bool consent) {
  ActivateSocialSdk([this, consent] {
    sdk_.SetAutoLogAppEventsEnabled(consent);
    sdk_.SetAdvertiserIdCollectionEnabled(consent);
  });
}

}  // namespace game::services
