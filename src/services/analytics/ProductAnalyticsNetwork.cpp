/*
 * Passes events straight to the product-analytics SDK and maps consent onto its automatic
 * sessions. Init switches those sessions on, so ShareData has to follow Init for a refusal to
 * last.
 */
#include "services/analytics/ProductAnalyticsNetwork.h"

#include "platform/sdk/analytics/ProductAnalyticsSdk.h"
#include "services/analytics/AnalyticsKeys.h"

namespace game::services {

// The keys are copied into strings, so the network does not depend on the lifetime of keys.
ProductAnalyticsNetwork::ProductAnalyticsNetwork(platform::sdk::ProductAnalyticsSdk& sdk, const AnalyticsKeys& keys)
    : sdk_(sdk), apiKeyiOS_(keys.apiKeyiOS), apiKeyAndroid_(keys.apiKeyAndroid) {}

void ProductAnalyticsNetwork::Init() {
  sdk_.Init(apiKeyAndroid_);
  sdk_.SetLogging(true);
  sdk_.SetAutomaticSessions(true);
}

void ProductAnalyticsNetwork::Track(std::string_view eventName, platform::core::ParamMap* parameters) {
  sdk_.LogEvent(eventName, parameters ? *parameters : platform::core::ParamMap{});
}

void ProductAnalyticsNetwork::ShareData(bool consent) { sdk_.SetAutomaticSessions(consent); }

}  // namespace game::services
