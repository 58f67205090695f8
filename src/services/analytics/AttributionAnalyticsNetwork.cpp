/*
 * Passes listed events to the attribution SDK and turns the consent choice into its stop switch.
 * Init configures the SDK before starting it, Track filters by name and flattens values to text,
 * and ShareData can stop or resume sending at any later time.
 */
#include "services/analytics/AttributionAnalyticsNetwork.h"

#include <algorithm>

#include "platform/core/AppInfo.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/sdk/analytics/AttributionSdk.h"
#include "services/analytics/AnalyticsKeys.h"

namespace game::services {

AttributionAnalyticsNetwork::AttributionAnalyticsNetwork(platform::sdk::AttributionSdk& sdk, const AnalyticsKeys& keys)
    : sdk_(sdk), devKey_(keys.attributionDevKey) {}

void AttributionAnalyticsNetwork::Init() {
  // The scene search runs only when a world exists. Otherwise the pointer stays null and start-up
  // goes on.
  platform::sdk::AttributionCallbacks* callbacks =
      platform::engine::World::HasCurrent()
          ? platform::engine::FindObjectOfType<platform::sdk::AttributionCallbacks>(true)
          : nullptr;
  if (!callbacks) platform::log::Warning("Attribution: no callback object in the scenes");
  sdk_.SetIsDebug(platform::core::AppInfo::IsDebug());
  sdk_.InitSdk(devKey_, kAppId, callbacks);
  sdk_.StartSdk();
}

void AttributionAnalyticsNetwork::Track(std::string_view eventName, platform::core::ParamMap* parameters) {
  // Names are compared exactly, and an unlisted event returns before any values are converted.
  if (std::find(placements_.begin(), placements_.end(), eventName) == placements_.end()) return;
  platform::sdk::AttributionValues values;
  if (parameters) {
    for (const auto& entry : *parameters) values.emplace_back(entry.key, platform::core::ParamMap::TextOf(entry.value));
  }
  sdk_.SendEvent(eventName, values);
}

// The SDK's switch means "stop", so the choice is negated: consent true becomes Stop(false).
void AttributionAnalyticsNetwork::ShareData(bool consent) { sdk_.Stop(!consent); }

}  // namespace game::services
