#pragma once
// Shared set-up of the advertisement tests: the analytics world of the project context (the service's
// events reach the product SDK's recorder), a remote record of its own over a fake provider, a fake
// adapter that answers and raises as a test says, and the real SDK with the mediation adapter.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/FakeRemoteConfigProvider.h"
#include "config/GameRemoteConfig.h"
#include "config/ShippedRemoteDefaults.h"
#include "frame/MonoEventsBroadcaster.h"
#include "platform/core/AppInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/json/Readers.h"
#include "platform/sdk/ads/AdsSdk.h"
#include "services/ads/AdsService.h"
#include "services/ads/IAdsAdapter.h"
#include "services/ads/MediationAdsAdapter.h"
#include "services/analytics/AnalyticsTestWorld.h"

namespace adstest {

// Answers what the test sets and counts the questions; records the requests.
class FakeAdsAdapter : public game::services::IAdsAdapter {
 public:
  bool interstitialReady = true;
  bool rewardedAvailable = true;
  bool throwOnRewarded = false;
  mutable int interstitialQuestions = 0;
  mutable int rewardedQuestions = 0;
  std::vector<std::string> calls;

  void Initialize() override { calls.push_back("Initialize"); }
  void ShareData(bool consent) override { calls.push_back(consent ? "ShareData(true)" : "ShareData(false)"); }
  bool IsInterstitialReady() const override {
    ++interstitialQuestions;
    return interstitialReady;
  }
  bool IsRewardedAvailable() const override {
    ++rewardedQuestions;
    if (throwOnRewarded) throw std::runtime_error("the SDK broke");
    return rewardedAvailable;
  }
  void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
  void ShowRewarded() override { calls.push_back("ShowRewarded"); }
  void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
  void HideBanner() override {}
  void DestroyBanner() override {}
  void ShowBanner() override {}
  void LoadBanner(game::services::BannerSize, int) override {}
};

class AdsWorld : public ::testing::Test {
 public:
  analyticstest::AnalyticsEnv env;
  std::unique_ptr<analyticstest::Launch> launch;
  testsupport::FakeRemoteConfigProvider provider;
  std::unique_ptr<game::config::GameRemoteConfig> remote;

  AdsWorld() {
    launch = std::make_unique<analyticstest::Launch>(env);
    launch->Game().Init();
    launch->Service().ShareData(true);
    env.Frames(0.1);
    remote = std::make_unique<game::config::GameRemoteConfig>();
    testsupport::LoadShippedRemoteDefaults(*remote);
    remote->Construct(provider);
  }
  ~AdsWorld() override { platform::core::AppInfo::SetInternetReachable(true); }

  // Gives the remote record these values (an update from the server).
  void Remote(std::initializer_list<std::pair<const char*, game::config::RemoteValue>> values) {
    for (const auto& [key, value] : values) provider.values.insert_or_assign(key, value);
    remote->UpdateFields(true);
  }

  // The advertisement events the analytics pipeline sent, in order ("name" or "name:fail_reason").
  std::vector<std::string> AdEvents() const {
    std::vector<std::string> out;
    for (const auto& event : launch->sdks.product.Recorder().Sent()) {
      if (event.name.rfind("ad_", 0) != 0) continue;
      std::string text = event.name;
      if (const auto* placement = std::get_if<std::string>(event.params.Find("placement")))
        text += "[" + *placement + "]";
      if (const auto* reason = std::get_if<std::string>(event.params.Find("fail_reason"))) text += ":" + *reason;
      out.push_back(text);
    }
    return out;
  }
  void ClearAdEvents() { launch->sdks.product.Recorder().Clear(); }
};

// The real SDK and the mediation adapter over the world's broadcaster, for the flows through the SDK.
struct SimulatedAds {
  explicit SimulatedAds(platform::sdk::AdsSdkSettings settings)
      : broadcaster(platform::engine::GameObject::Create("MonoEventsBroadcaster")
                        .AddComponent<game::frame::MonoEventsBroadcaster>()),
        sdk(std::move(settings)),
        adapter("0000000a", "0000000b", broadcaster, sdk) {}

  game::frame::MonoEventsBroadcaster& broadcaster;
  platform::sdk::AdsSdk sdk;
  game::services::MediationAdsAdapter adapter;
};

}  // namespace adstest
