/*
 * Logs consent events and the answer to the advertising-identifier request. The listener
 * subscribes to two process-wide events when built and unsubscribes when destroyed, so its
 * lifetime sets how long they are logged. The example component makes the listener when it wakes
 * and owns it.
 */
#include "services/consent/AnalyticsEventDispatcher.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace game::services {
namespace {

const char* Text(bool value) { return value ? "True" : "False"; }

// The platform's advertising-identifier request: this platform cannot provide one and says so at once.
struct AdvertisingIdAnswer {
  std::string id;
  bool trackingEnabled = false;
  std::string error;
};
AdvertisingIdAnswer RequestAdvertisingIdentifier() { return {"", false, "not available on this platform"}; }

}  // namespace

AnalyticsEventListener::AnalyticsEventListener(std::string advertisingId) : advertisingId_(std::move(advertisingId)) {
  accepted_ = AnalyticsEventDispatcher::PrivacyPolicyAccepted.Add(
      [](const std::string& type) { platform::log::Info("OnPrivacyPolicyAccepted: {}", type); });
  saved_ = AnalyticsEventDispatcher::PrivacySettingsSaved.Add(
      [](const std::string& type, const std::string& source, bool ads, bool analytics) {
        platform::log::Info("OnPrivacySettingsSaved: {}:{}:{}:{}", type, source, Text(ads), Text(analytics));
      });
}

// The events are static and outlive the listener, so both tokens must be given back here;
// otherwise the handlers would stay, and a later listener would make each event appear twice in
// the log.
AnalyticsEventListener::~AnalyticsEventListener() {
  AnalyticsEventDispatcher::PrivacyPolicyAccepted.Remove(accepted_);
  AnalyticsEventDispatcher::PrivacySettingsSaved.Remove(saved_);
}

std::string AnalyticsEventListener::GetTime() {
  const platform::core::DateTime now = platform::core::GetClock().Now();
  const int offset = platform::core::LocalOffsetMinutes();
  char text[48];
  // Hundredths come from whole division, so 987 ms prints as 98. The sign is printed apart from
  // the absolute offset: -30 minutes gives -00:30, a sign that the hour part, 0, could not carry.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%02d %c%02d:%02d", now.Year(), now.Month(), now.Day(),
                now.Hour(), now.Minute(), now.Second(), now.Millisecond() / 10, offset < 0 ? '-' : '+',
                std::abs(offset) / 60, std::abs(offset) % 60);
  return text;
}

void AnalyticsExample::Awake() {
  const AdvertisingIdAnswer answer = RequestAdvertisingIdentifier();
  platform::log::Info("advertisingId obtained: {}, tracking: {}, error: {}", Text(!answer.id.empty()),
                      Text(answer.trackingEnabled), answer.error.empty() ? "none" : answer.error);
  listener_ = std::make_unique<AnalyticsEventListener>(answer.id);
}

}  // namespace game::services
