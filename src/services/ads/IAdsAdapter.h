#pragma once
// The game's view of the ad-mediation SDK: the advertisement service and the consent check talk to
// the SDK only through this interface (MediationAdsAdapter is its one implementation).
//
//   Initialize()      starts the SDK (the consent check calls it after ShareData, once per consent it
//                     hands on, so it may run more than once)
//   ShareData(c)      the player's advertising consent (IShareData)
//   the events        the SDK's callbacks as plain events, raised on the main thread from the frame
//   IsInterstitialReady / IsRewardedAvailable   the SDK's answers (false until it is started)
//   ShowInterstitial / ShowRewarded / LoadInterstitial   requests to the SDK; a show ends with a close
//                     or a fail event (with the error's text)
//   the banner calls  forwarded; nothing in the game calls them
// Main thread only.
#include <string>

#include "platform/core/Event.h"
#include "services/analytics/IAnalytics.h"

namespace game::services {

enum class BannerSize { Banner, Large, Rectangle, Smart };

class IAdsAdapter : public IShareData {
 public:
  virtual void Initialize() = 0;

  platform::Event<> InterstitialAdReadyEvent;
  platform::Event<> InterstitialAdOpenEvent;
  platform::Event<> InterstitialAdCloseEvent;
  platform::Event<std::string> InterstitialAdFailEvent;
  platform::Event<bool> RewardedVideoAvailabilityChangedEvent;
  platform::Event<> RewardedCloseEvent;
  platform::Event<std::string> RewardedFailedEvent;
  platform::Event<> RewardedRewardedEvent;
  platform::Event<> RewardedStartEvent;

  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsRewardedAvailable() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewarded() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void LoadBanner(BannerSize size, int position) = 0;
};

}  // namespace game::services
