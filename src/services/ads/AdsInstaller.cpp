/*
 * Registers the ad SDK, its adapter and the ad service.
 */
#include "services/ads/AdsInstaller.h"

#include "config/GameRemoteConfig.h"
#include "frame/MonoEventsBroadcaster.h"
#include "platform/di/Container.h"
#include "platform/sdk/ads/AdsSdk.h"
#include "services/ads/AdsService.h"
#include "services/ads/MediationAdsAdapter.h"
#include "services/analytics/GameAnalytics.h"

namespace game::services {

void AdsInstaller::InstallBindings(platform::di::Container& container) {
  container.Bind<platform::sdk::AdsSdk>().FromInstance(sdk_);
  // The keys are matched by position, so their order matters.
  container.Bind<IAdsAdapter>().To<MediationAdsAdapter>().AsSingle().WithArguments(keys_.mediationIosKey,
                                                                                   keys_.mediationAndroidKey);
  // Created without waiting for a first request, because AdsService measures the interstitial
  // activation delay from its own Initialize.
  container.BindInterfacesAndSelfTo<AdsService>().AsSingle().NonLazy();
}

}  // namespace game::services
