/*
 * Passes named events to the recorder once a non-empty key has been given and while sending is on;
 * each call is recorded before these checks, so a dropped event still shows among the calls.
 */
#include "platform/sdk/analytics/MetricsSdk.h"

#include "platform/core/Log.h"

namespace platform::sdk {

void MetricsSdk::Activate(std::string_view apiKey) {
  recorder_.RecordCall("Activate");
  // A later empty key leaves an earlier activation and its key in place.
  if (apiKey.empty()) {
    log::Error("Metrics: no application key, the SDK stays inactive");
    return;
  }
  apiKey_ = std::string(apiKey);
  activated_ = true;
}

void MetricsSdk::SetStatisticsSending(bool enabled) {
  recorder_.RecordCall(enabled ? "SetStatisticsSending(true)" : "SetStatisticsSending(false)");
  statisticsSending_ = enabled;
}

void MetricsSdk::ReportEvent(std::string_view name, const core::ParamMap& parameters) {
  recorder_.RecordCall("ReportEvent(" + std::string(name) + ")");
  if (!activated_ || !statisticsSending_) return;
  recorder_.RecordSent(name, parameters);
}

}  // namespace platform::sdk
