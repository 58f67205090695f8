#pragma once
// The metrics network: sends every event, its parameters unchanged. The SDK is activated with its key
// outside this network (AnalyticsInstaller).
//   Init: nothing.   Track: report the event.   ShareData(c): switch statistics sending to c.
#include <string_view>

#include "platform/di/Deps.h"
#include "services/analytics/IAnalytics.h"

namespace platform::sdk {
class MetricsSdk;
}

namespace game::services {

class MetricsAnalyticsNetwork : public IAnalyticsNetwork {
 public:
  using Deps = platform::di::Deps<platform::sdk::MetricsSdk&>;
  explicit MetricsAnalyticsNetwork(platform::sdk::MetricsSdk& sdk) : sdk_(sdk) {}

  void Init() override {}
  void Track(std::string_view eventName, platform::core::ParamMap* parameters) override;
  void ShareData(bool consent) override;

 private:
  platform::sdk::MetricsSdk& sdk_;
};

}  // namespace game::services
