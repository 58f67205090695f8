#include "platform/sdk/analytics/BackendAnalyticsSdk.h"

#include <string>

namespace platform::sdk {

void BackendAnalyticsSdk::LogEvent(std::string_view name) { LogEvent(name, {}); }

void BackendAnalyticsSdk::LogEvent(std::string_view name, const std::vector<BackendParameter>& parameters) {
  recorder_.RecordCall("LogEvent(" + std::string(name) + ")");
  if (!collection_.load()) return;
  core::ParamMap params;
  for (const auto& p : parameters) {
    std::visit([&](const auto& v) { params.Set(p.name, core::ParamValue(v)); }, p.value);
  }
  recorder_.RecordSent(name, std::move(params));
}

void BackendAnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
  recorder_.RecordCall(enabled ? "SetAnalyticsCollectionEnabled(true)" : "SetAnalyticsCollectionEnabled(false)");
  collection_.store(enabled);
}

}  // namespace platform::sdk
