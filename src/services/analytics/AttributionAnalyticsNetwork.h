#pragma once
// The install-attribution network: sends only the events on its own list, which holds none of the
// game's vocabulary (the acquisition milestones reach the attribution SDK directly).
//   Init: find the SDK's callback object in the loaded scenes (AttributionCallbacks; none is logged as a
//         warning and the SDK starts without one), set debug mode to whether this is a debug build,
//         initialise with the developer key and the application id, start.
//   Track: an event on the list is sent with the text form of each parameter value; others nothing.
//   ShareData(c): stop the SDK when c is false, resume it when c is true.
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Deps.h"
#include "services/analytics/IAnalytics.h"

namespace platform::sdk {
class AttributionSdk;
}

namespace game::services {

struct AnalyticsKeys;

class AttributionAnalyticsNetwork : public IAnalyticsNetwork {
 public:
  // The game's store package id.
  static constexpr std::string_view kAppId = "com.morvell.builder";

  using Deps = platform::di::Deps<platform::sdk::AttributionSdk&, const AnalyticsKeys&>;
  AttributionAnalyticsNetwork(platform::sdk::AttributionSdk& sdk, const AnalyticsKeys& keys);

  void Init() override;
  void Track(std::string_view eventName, platform::core::ParamMap* parameters) override;
  void ShareData(bool consent) override;

  const std::vector<std::string>& Placements() const { return placements_; }

 private:
  platform::sdk::AttributionSdk& sdk_;
  std::string devKey_;
  std::vector<std::string> placements_;
};

}  // namespace game::services
