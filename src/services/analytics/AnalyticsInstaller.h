#pragma once
// Binds the analytics pipeline in the project-wide context, in this order:
//   the five SDK stand-ins of the program (instances it keeps for the whole process) and the SDK keys;
//   EventBuffer and EventFlusher (transient: every network that asks gets its own);
//   CommonParametersProvider (single); IAnalyticsService -> AnalyticsService (single);
//   IAnalyticsNetwork -> ProductAnalyticsNetwork, MetricsAnalyticsNetwork, AttributionAnalyticsNetwork,
//     SocialAnalyticsNetwork, BackendAnalyticsNetwork (single each; the service receives them in this
//     order); GameAnalytics (single);
// then activates the metrics SDK with its key, resolves the save container and registers a new
// AnalyticsData (loaded from its file, or written with its defaults, at once).
// Needs the save container bound before it, and in the context the profile (BaseUserProfileModel), the
// progress service (DataController), the remote configuration, BackendService and the app shell's
// MonoEventsBroadcaster (the social network follows pause through it).
#include "platform/di/Installer.h"
#include "services/analytics/AnalyticsKeys.h"

namespace platform::sdk {
class AnalyticsSdks;
}

namespace game::services {

class AnalyticsInstaller : public platform::di::Installer {
 public:
  AnalyticsInstaller(platform::sdk::AnalyticsSdks& sdks, AnalyticsKeys keys) : sdks_(sdks), keys_(std::move(keys)) {}
  void InstallBindings(platform::di::Container& container) override;

 private:
  platform::sdk::AnalyticsSdks& sdks_;
  AnalyticsKeys keys_;
};

}  // namespace game::services
