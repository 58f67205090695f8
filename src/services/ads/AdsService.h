#pragma once
// AdsService: the one place through which the game shows advertisements, each as an awaitable that
// says whether the viewer earned the reward (rewarded) or saw the advertisement (interstitial).
//
// Availability (remote tunables read at the moment of use):
//   InterstitialAvailable(placement), in this order: "ad_inter_enabled"; the placement on
//     "ad_interstitial_placements" (exact); the seconds since the last interstitial closed at least
//     "inter_intervaldelay", since the last reward was earned at least "inter_afterrewarddelay", since
//     Initialize at least "ad_inter_activationTime"; the adapter's interstitial ready (when it is not,
//     reachability is not asked); the internet reachable. Spans are double seconds of the local clock
//     from the times kept (the minimum date-time until the first interstitial or reward, so they pass);
//     a span passes when it is at least its minimum: a minimum of 0 or below passes any span that is
//     not negative, and a clock moved back keeps the span negative (refused) until it catches up.
//   BaseRewardAvailableCheck / RewardedAvailable(): the adapter's rewarded available, then
//     "ad_rewarded_enabled" and reachability. RewardedAvailable(placement) adds the placement on
//     "ad_rewarded_placements" (exact).
// Tick: frame deltas add up (a float); from 1 s on the excess is dropped and RewardedAvailable() is
// asked; when it differs from the last announced answer it is asked once more and that answer is
// stored and announced (RewardButtonChangeState). An exception there (the adapter, a subscriber) ends
// that poll at the container's catch-and-log boundary; the next poll runs as usual.
// ShowInterstitialAwaitable(placement): refused (false at once, nothing tracked) unless available;
//   else "ad_interstitial_start", AdsStarted, the show, AdsShowed. Its close: the next interstitial is
//   loaded, the time kept, "ad_interstitial_show", true. Its failure: "ad_interstitial_fail" with
//   "fail_reason", false (nothing kept, nothing loaded).
// ShowRewardedAwaitable(placement): "ad_rewarded_tap" always; refused (false) unless available for the
//   placement; else AdsStarted, the show, AdsShowed. Start: "ad_rewarded_start". Reward: RewardRewarded,
//   the time kept, "ad_rewarded_show". Close: true when the reward came first. Failure: logged,
//   "ad_rewarded_fail" with "fail_reason", false.
// Each show call listens to the adapter until its own close or failure; two calls that overlap both
// complete on the next one. Analytics goes through GameAnalytics::TrackAdAnalytics. The calls still
// listening when the service goes are dropped (their awaiters never resume). Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"
#include "platform/tasks/Task.h"

namespace game::config {
class GameRemoteConfig;
}

namespace game::services {

class GameAnalytics;
class IAdsAdapter;

class AdsService : public platform::di::IInitializable, public platform::di::ITickable {
 public:
  using Deps = platform::di::Deps<IAdsAdapter&, config::GameRemoteConfig&, GameAnalytics&>;
  AdsService(IAdsAdapter& adsAdapter, config::GameRemoteConfig& gameRemoteConfig, GameAnalytics& gameAnalytics);
  ~AdsService() override;
  AdsService(const AdsService&) = delete;
  AdsService& operator=(const AdsService&) = delete;

  void Initialize() override;
  void Tick() override;

  bool HasConnection() const;
  bool InterstitialAvailable(std::string_view placement) const;
  bool BaseRewardAvailableCheck() const;
  bool RewardedAvailable() const;
  bool RewardedAvailable(std::string_view placement) const;

  platform::tasks::Task<bool> ShowInterstitialAwaitable(std::string placement);
  platform::tasks::Task<bool> ShowRewardedAwaitable(std::string placement);

  platform::Event<> RewardRewarded;
  platform::Event<> AdsStarted;
  platform::Event<bool> RewardButtonChangeState;
  platform::Event<> AdsShowed;

 private:
  struct Call;
  void Finish(const std::shared_ptr<Call>& call, bool result);
  static double SecondsSince(const platform::core::DateTime& time);

  IAdsAdapter& adsAdapter_;
  config::GameRemoteConfig& gameRemoteConfig_;
  GameAnalytics& gameAnalytics_;
  platform::core::DateTime lastInterDateTime_ = platform::core::DateTime::MinValue();
  platform::core::DateTime lastRewardedDateTime_ = platform::core::DateTime::MinValue();
  platform::core::DateTime startAppDateTime_ = platform::core::DateTime::MinValue();
  bool currentRewardState_ = false;
  float timeCheck_ = 1.0f;
  float currentTime_ = 0.0f;
  std::vector<std::shared_ptr<Call>> calls_;  // show calls still listening to the adapter
};

}  // namespace game::services
