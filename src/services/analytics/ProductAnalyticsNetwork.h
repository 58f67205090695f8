#pragma once
// The product-analytics network: sends every event, its parameters unchanged.
//   Init: initialise the SDK with apiKeyAndroid, switch its logging on, switch automatic sessions on.
//   Track: log the event with its parameters (an empty map for none).
//   ShareData(c): switch automatic sessions to c (event logging itself is gated by the service).
#include <string>
#include <string_view>

#include "platform/di/Deps.h"
#include "services/analytics/IAnalytics.h"

namespace platform::sdk {
class ProductAnalyticsSdk;
}

namespace game::services {

struct AnalyticsKeys;

class ProductAnalyticsNetwork : public IAnalyticsNetwork {
 public:
  using Deps = platform::di::Deps<platform::sdk::ProductAnalyticsSdk&, const AnalyticsKeys&>;
  ProductAnalyticsNetwork(platform::sdk::ProductAnalyticsSdk& sdk, const AnalyticsKeys& keys);

  void Init() override;
  void Track(std::string_view eventName, platform::core::ParamMap* parameters) override;
  void ShareData(bool consent) override;

 private:
  platform::sdk::ProductAnalyticsSdk& sdk_;
  std::string apiKeyiOS_;
  std::string apiKeyAndroid_;
};

}  // namespace game::services
