#pragma once
// MediationAdsAdapter: IAdsAdapter over the ad-mediation SDK (platform/sdk/ads/AdsSdk.h).
//
//   - Constructed with the iOS key, the Android key and the app shell's event broadcaster; the SDK is
//     not touched until Initialize.
//   - Initialize: starts the SDK with the Android key and the kinds rewarded video, banner,
//     interstitial; hooks the SDK's callbacks to the events (each at most once however often it runs);
//     runs the SDK's self-check; has it watch the network state; loads the first interstitial; forwards
//     each pause of the broadcaster to the SDK (subscribed once); writes one information line (no key).
//     A repeated Initialize repeats the start request, which the SDK takes as an update.
//   - Callbacks: an interstitial failure passes the error's description; a rewarded failure passes
//     "<code> : <description>"; the SDK's reward placement is ignored.
//   - ShareData(consent): the SDK's consent flag, then its "do_not_sell" metadata: "True" when the
//     consent is false, "False" when it is true.
// The hooks are removed when the adapter goes. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "platform/di/Deps.h"
#include "services/ads/IAdsAdapter.h"

namespace platform::sdk {
class AdsSdk;
struct AdError;
}  // namespace platform::sdk
namespace game::frame {
class MonoEventsBroadcaster;
}

namespace game::services {

class MediationAdsAdapter : public IAdsAdapter {
 public:
  using Deps = platform::di::Deps<std::string, std::string, frame::MonoEventsBroadcaster&, platform::sdk::AdsSdk&>;
  MediationAdsAdapter(std::string iosKey, std::string androidKey, frame::MonoEventsBroadcaster& monoEventsBroadcaster,
                      platform::sdk::AdsSdk& sdk);
  ~MediationAdsAdapter() override;
  MediationAdsAdapter(const MediationAdsAdapter&) = delete;
  MediationAdsAdapter& operator=(const MediationAdsAdapter&) = delete;

  void Initialize() override;
  void ShareData(bool consent) override;

  bool IsInterstitialReady() const override;
  bool IsRewardedAvailable() const override;
  void ShowInterstitial() override;
  void ShowRewarded() override;
  void LoadInterstitial() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void ShowBanner() override;
  void LoadBanner(BannerSize size, int position) override;

  // The adapter's own banner events (nothing in the game listens).
  platform::Event<> BannerShowEvent;
  platform::Event<std::string> BannerFailEvent;

 private:
  template <class E, class H>
  void Hook(E& event, H handler);
  void HookCallbacks();
  void OnApplicationPause(bool paused);

  std::string mediationIosKey_;
  std::string mediationAndroidKey_;
  frame::MonoEventsBroadcaster& monoEventsBroadcaster_;
  platform::sdk::AdsSdk& sdk_;
  bool hooked_ = false;
  bool pauseHooked_ = false;
  std::vector<std::function<void()>> unhooks_;
};

}  // namespace game::services
