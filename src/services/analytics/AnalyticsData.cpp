/*
 * Stamps the install time and marks each install action once it has run.
 */
#include "services/analytics/AnalyticsData.h"

#include "platform/core/Clock.h"

namespace game::services {

void AnalyticsData::InitDefaultData() { installTime_ = platform::core::GetClock().UtcNow().ToUnixMilliseconds(); }

void AnalyticsData::TrackInstall(const std::function<void()>& action) {
  // If the action throws, the flag stays false; an empty action still sets it.
  if (action) action();
  isInstallTracked_ = true;
}

void AnalyticsData::TrackInstallAso(const std::function<void()>& action) {
  if (action) action();
  isInstallAsoTracked_ = true;
}

}  // namespace game::services
