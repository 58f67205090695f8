/*
 * Translates between the ad SDK and the game's interface in both directions: SDK callbacks are
 * raised again as the adapter's events, and the game's requests are forwarded as SDK calls.
 * Initialize sets up both directions, with one flag for the SDK hooks and one for the pause
 * subscription so that a repeated run adds no second listener. The SDK and the broadcaster are
 * held by reference and must outlive the adapter, whose destructor still unsubscribes from them.
 */
#include "services/ads/MediationAdsAdapter.h"

#include <string>

#include "frame/MonoEventsBroadcaster.h"
#include "platform/core/Log.h"
#include "platform/sdk/ads/AdsSdk.h"

namespace game::services {

namespace sdk = platform::sdk;

MediationAdsAdapter::MediationAdsAdapter(std::string iosKey, std::string androidKey,
                                         frame::MonoEventsBroadcaster& monoEventsBroadcaster, sdk::AdsSdk& sdk)
    : mediationIosKey_(std::move(iosKey)),
      mediationAndroidKey_(std::move(androidKey)),
      monoEventsBroadcaster_(monoEventsBroadcaster),
      sdk_(sdk) {}

MediationAdsAdapter::~MediationAdsAdapter() {
  // The pause subscription is not in unhooks_, so it needs its own removal; any listener left
  // behind would call into a destroyed adapter.
  if (pauseHooked_) monoEventsBroadcaster_.ApplicationPause.Remove(this, &MediationAdsAdapter::OnApplicationPause);
  for (auto& unhook : unhooks_) unhook();
}

void MediationAdsAdapter::Initialize() {
  sdk_.Init(mediationAndroidKey_, {sdk::AdUnit::RewardedVideo, sdk::AdUnit::Banner, sdk::AdUnit::Interstitial});
  // Hooked before the load request below, so the answer to the first LoadInterstitial finds a
  // listener.
  HookCallbacks();
  sdk_.ValidateIntegration();
  sdk_.ShouldTrackNetworkState(true);
  sdk_.LoadInterstitial();
  if (!pauseHooked_) {
    monoEventsBroadcaster_.ApplicationPause.Add(this, &MediationAdsAdapter::OnApplicationPause);
    pauseHooked_ = true;
  }
  platform::log::Info("Ads mediation SDK initialised");
}

template <class E, class H>
void MediationAdsAdapter::Hook(E& event, H handler) {
  const platform::EventToken token = event.Add(std::move(handler));
  // Holds the event by reference and the token by value; the token identifies which handler to
  // remove.
  unhooks_.push_back([&event, token] { event.Remove(token); });
}

// The SDK's callbacks, in the order of the mediation's table.
void MediationAdsAdapter::HookCallbacks() {
  // Without this guard a second Initialize would raise every event twice for each SDK callback.
  if (hooked_) return;
  hooked_ = true;
  Hook(sdk_.onInterstitialReady, [this] { InterstitialAdReadyEvent.Raise(); });
  Hook(sdk_.onInterstitialOpened, [this] { InterstitialAdOpenEvent.Raise(); });
  Hook(sdk_.onInterstitialShowFailed, [this](sdk::AdError error) { InterstitialAdFailEvent.Raise(error.description); });
  Hook(sdk_.onInterstitialClosed, [this] { InterstitialAdCloseEvent.Raise(); });
  Hook(sdk_.onRewardedVideoClosed, [this] { RewardedCloseEvent.Raise(); });
  Hook(sdk_.onRewardedVideoShowFailed, [this](sdk::AdError error) {
    // Code 7 with the text "no ad" becomes "7 : no ad"; the interstitial failure above carries the
    // text alone, so the two reasons differ in form.
    RewardedFailedEvent.Raise(std::to_string(error.code) + " : " + error.description);
  });
  Hook(sdk_.onRewardedVideoRewarded, [this](const std::string&) { RewardedRewardedEvent.Raise(); });
  Hook(sdk_.onRewardedVideoAvailabilityChanged,
       [this](bool available) { RewardedVideoAvailabilityChangedEvent.Raise(available); });
  Hook(sdk_.onRewardedVideoOpened, [this] { RewardedStartEvent.Raise(); });
  Hook(sdk_.onBannerLoadFailed, [this](sdk::AdError error) { BannerFailEvent.Raise(error.description); });
  Hook(sdk_.onBannerLoaded, [this] { BannerShowEvent.Raise(); });
}

void MediationAdsAdapter::OnApplicationPause(bool paused) { sdk_.OnApplicationPause(paused); }

void MediationAdsAdapter::ShareData(bool consent) {
  sdk_.SetConsent(consent);
  sdk_.SetMetaData("do_not_sell", consent ? "False" : "True");
}

// Readiness is asked of the SDK on each call and not cached here, so two calls in a row can
// differ.
bool MediationAdsAdapter::IsInterstitialReady() const { return sdk_.IsInterstitialReady(); }
bool MediationAdsAdapter::IsRewardedAvailable() const { return sdk_.IsRewardedVideoAvailable(); }
void MediationAdsAdapter::ShowInterstitial() { sdk_.ShowInterstitial(); }
void MediationAdsAdapter::ShowRewarded() { sdk_.ShowRewardedVideo(); }
void MediationAdsAdapter::LoadInterstitial() { sdk_.LoadInterstitial(); }
void MediationAdsAdapter::HideBanner() { sdk_.HideBanner(); }
void MediationAdsAdapter::DestroyBanner() { sdk_.DestroyBanner(); }
void MediationAdsAdapter::ShowBanner() { sdk_.DisplayBanner(); }

void MediationAdsAdapter::LoadBanner(BannerSize size, int position) {
  // The cast goes by numeric value, so both enums must keep the same order: Rectangle is 2 here
  // and reaches the SDK as its value 2.
  sdk_.LoadBanner(static_cast<sdk::BannerSize>(size), position);
}

}  // namespace game::services
