/*
 * Gates analytics events behind a consent switch. LogEvent turns each event into a ParamMap and,
 * under mutex_, holds it, drops it or passes it to the recorder; SetAnalyticsCollectionEnabled
 * settles the held ones under the same lock.
 */
#include "platform/sdk/analytics/BackendAnalyticsSdk.h"

#include <string>

namespace platform::sdk {

void BackendAnalyticsSdk::LogEvent(std::string_view name) { LogEvent(name, {}); }

void BackendAnalyticsSdk::LogEvent(std::string_view name, const std::vector<BackendParameter>& parameters) {
  recorder_.RecordCall("LogEvent(" + std::string(name) + ")");
  core::ParamMap params;
  for (const auto& p : parameters) {
    std::visit([&](const auto& v) { params.Set(p.name, core::ParamValue(v)); }, p.value);
  }
  // Kept locked through RecordSent, so a new event cannot overtake held ones being flushed.
  std::lock_guard lock(mutex_);
  if (waitForSwitch_ && !switchSet_) {
    held_.push_back({std::string(name), std::move(params)});
    return;
  }
  if (!collection_.load()) return;
  recorder_.RecordSent(name, std::move(params));
}

void BackendAnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
  recorder_.RecordCall(enabled ? "SetAnalyticsCollectionEnabled(true)" : "SetAnalyticsCollectionEnabled(false)");
  std::lock_guard lock(mutex_);
  collection_.store(enabled);
  switchSet_ = true;
  std::vector<Held> held;
  held.swap(held_);
  if (!enabled) return;
  // RecordSent stamps the time, so held events carry the time of the switch, not of their
  // LogEvent.
  for (auto& event : held) recorder_.RecordSent(event.name, std::move(event.params));
}

std::size_t BackendAnalyticsSdk::HeldCount() const {
  std::lock_guard lock(mutex_);
  return held_.size();
}

}  // namespace platform::sdk
