/*
 * Passes named events to the recorder only when both a key and automatic sessions have been set,
 * in either order. Each method records its call first, so a dropped event still shows among the
 * calls.
 */
#include "platform/sdk/analytics/ProductAnalyticsSdk.h"

#include "platform/core/Log.h"

namespace platform::sdk {

void ProductAnalyticsSdk::Init(std::string_view apiKey) {
  recorder_.RecordCall("Init");
  // An empty key after a good one changes nothing: the SDK stays initialised with the earlier key.
  if (apiKey.empty()) {
    log::Error("Product analytics: no application key, the SDK stays uninitialised");
    return;
  }
  apiKey_ = std::string(apiKey);
  initialized_ = true;
}

void ProductAnalyticsSdk::SetLogging(bool enabled) {
  recorder_.RecordCall(enabled ? "SetLogging(true)" : "SetLogging(false)");
  logging_ = enabled;
}

void ProductAnalyticsSdk::SetAutomaticSessions(bool enabled) {
  recorder_.RecordCall(enabled ? "SetAutomaticSessions(true)" : "SetAutomaticSessions(false)");
  automaticSessions_ = enabled;
}

void ProductAnalyticsSdk::LogEvent(std::string_view name, const core::ParamMap& parameters) {
  recorder_.RecordCall("LogEvent(" + std::string(name) + ")");
  if (!initialized_ || !automaticSessions_) return;
  if (logging_) log::Debug("Product analytics: {}", name);
  recorder_.RecordSent(name, parameters);
}

}  // namespace platform::sdk
