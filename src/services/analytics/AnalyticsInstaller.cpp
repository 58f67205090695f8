/*
 * Wires the analytics pipeline into the container, from the SDK instances at the bottom to
 * GameAnalytics at the top. The classes are bound by type and left for the container to build,
 * while the SDKs and keys are handed over as existing objects. Two steps at the end act at once
 * instead of binding: the metrics SDK is activated and the saved install record is registered.
 */
#include "services/analytics/AnalyticsInstaller.h"

#include <memory>

#include "common/BaseUserProfileModel.h"
#include "common/DataContainer.h"
#include "config/GameRemoteConfig.h"
#include "frame/MonoEventsBroadcaster.h"
#include "gameplay/DataController.h"
#include "platform/di/Container.h"
#include "platform/sdk/analytics/AnalyticsSdks.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/AttributionAnalyticsNetwork.h"
#include "services/analytics/BackendAnalyticsNetwork.h"
#include "services/analytics/CommonParametersProvider.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/MetricsAnalyticsNetwork.h"
#include "services/analytics/ProductAnalyticsNetwork.h"
#include "services/analytics/SocialAnalyticsNetwork.h"
#include "services/backend/BackendService.h"

namespace game::services {

void AnalyticsInstaller::InstallBindings(platform::di::Container& container) {
  container.Bind<platform::sdk::ProductAnalyticsSdk>().FromInstance(sdks_.product);
  container.Bind<platform::sdk::MetricsSdk>().FromInstance(sdks_.metrics);
  container.Bind<platform::sdk::AttributionSdk>().FromInstance(sdks_.attribution);
  container.Bind<platform::sdk::SocialSdk>().FromInstance(sdks_.social);
  container.Bind<platform::sdk::BackendAnalyticsSdk>().FromInstance(sdks_.backend);
  // The container gets its own copy of the keys; keys_ stays intact for the metrics activation
  // below.
  container.Bind<AnalyticsKeys>().FromInstance(std::make_unique<AnalyticsKeys>(keys_));

  container.Bind<EventBuffer>().AsTransient();
  container.Bind<EventFlusher>().AsTransient();
  container.Bind<CommonParametersProvider>().AsSingle();
  container.Bind<IAnalyticsService>().To<AnalyticsService>().AsSingle();
  // Five bindings under one interface add up to a list; a new network needs its own line, and its
  // position decides its place in that list.
  container.Bind<IAnalyticsNetwork>().To<ProductAnalyticsNetwork>().AsSingle();
  container.Bind<IAnalyticsNetwork>().To<MetricsAnalyticsNetwork>().AsSingle();
  container.Bind<IAnalyticsNetwork>().To<AttributionAnalyticsNetwork>().AsSingle();
  container.Bind<IAnalyticsNetwork>().To<SocialAnalyticsNetwork>().AsSingle();
  container.Bind<IAnalyticsNetwork>().To<BackendAnalyticsNetwork>().AsSingle();
  container.Bind<GameAnalytics>().AsSingle();

  // The metrics SDK is started here, outside its network.
  sdks_.metrics.Activate(keys_.metricsApiKey);
  // This resolves during installation, so DataContainer must already be bound. The unique_ptr
  // hands ownership of the record to the save container.
  container.Resolve<common::DataContainer>().RegisterSaveable(std::make_unique<AnalyticsData>());
}

}  // namespace game::services
