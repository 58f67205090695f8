/*
 * Forwards events and the consent choice straight to the metrics SDK, turning a null parameter
 * pointer into an empty map.
 */
#include "services/analytics/MetricsAnalyticsNetwork.h"

#include "platform/sdk/analytics/MetricsSdk.h"

namespace game::services {

void MetricsAnalyticsNetwork::Track(std::string_view eventName, platform::core::ParamMap* parameters) {
  sdk_.ReportEvent(eventName, parameters ? *parameters : platform::core::ParamMap{});
}

void MetricsAnalyticsNetwork::ShareData(bool consent) { sdk_.SetStatisticsSending(consent); }

}  // namespace game::services
