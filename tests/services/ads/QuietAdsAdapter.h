#pragma once
// An advertisement SDK with nothing to show: no advertisement is ever ready and every request is
// ignored. For tests that need the ads service bound but play no advertisement.
#include "services/ads/IAdsAdapter.h"

namespace adstest {

class QuietAdsAdapter : public game::services::IAdsAdapter {
 public:
  void Initialize() override {}
  void ShareData(bool) override {}
  bool IsInterstitialReady() const override { return false; }
  bool IsRewardedAvailable() const override { return false; }
  void ShowInterstitial() override {}
  void ShowRewarded() override {}
  void LoadInterstitial() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}
  void ShowBanner() override {}
  void LoadBanner(game::services::BannerSize, int) override {}
};

}  // namespace adstest
