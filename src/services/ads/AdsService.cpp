/*
 * Decides whether an ad may be shown and turns the adapter's events into one bool result per show.
 * Each accepted show makes a Call that subscribes to the adapter and is kept alive by calls_ until
 * a close or fail event leads to Finish. The handlers also record the times from which the
 * interstitial timeouts are counted. Apart from the shows, Tick polls rewarded availability and
 * reports changes of it.
 */
#include "services/ads/AdsService.h"

#include <functional>
#include <utility>

#include "config/GameRemoteConfig.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/ParamMap.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "services/ads/IAdsAdapter.h"
#include "services/analytics/AnalyticsNames.h"
#include "services/analytics/GameAnalytics.h"

namespace game::services {

using platform::core::DateTime;
using platform::core::ParamMap;

// One show call: its completion, its reward flag and its subscriptions to the adapter.
struct AdsService::Call {
  // Kept here because the handlers need it for analytics after the show method has returned.
  std::string placement;
  platform::tasks::TaskCompletionSource<bool> source;
  bool isRewarded = false;
  // The adapter's events have different signatures, so each removal is wrapped as a plain function
  // and all can share one list.
  std::vector<std::function<void()>> unsubscribe;

  template <class E, class H>
  void Listen(E& event, H handler) {
    // The event is held by reference, so the adapter must outlive the subscription.
    const platform::EventToken token = event.Add(std::move(handler));
    unsubscribe.push_back([&event, token] { event.Remove(token); });
  }
  void StopListening() {
    for (auto& stop : unsubscribe) stop();
    unsubscribe.clear();
  }
};

namespace {

bool Listed(const std::shared_ptr<const config::AdPlacements>& placements, std::string_view placement) {
  // A placement list that is not there allows no placement.
  return placements && placements->HasPlacement(placement);
}

ParamMap FailReason(const std::string& error) { return ParamMap{{std::string(Parameters::FailReason), error}}; }

}  // namespace

AdsService::AdsService(IAdsAdapter& adsAdapter, config::GameRemoteConfig& gameRemoteConfig,
                       GameAnalytics& gameAnalytics)
    : adsAdapter_(adsAdapter), gameRemoteConfig_(gameRemoteConfig), gameAnalytics_(gameAnalytics) {}

AdsService::~AdsService() {
  // The handlers capture the service, so none may stay on the adapter after it is gone.
  for (auto& call : calls_) call->StopListening();
}

void AdsService::Initialize() { startAppDateTime_ = platform::core::GetClock().Now(); }

double AdsService::SecondsSince(const DateTime& time) {
  return (platform::core::GetClock().Now() - time).TotalSeconds();
}

bool AdsService::HasConnection() const { return platform::core::AppInfo::InternetReachable(); }

// ---- availability -----------------------------------------------------------------------------------------

bool AdsService::InterstitialAvailable(std::string_view placement) const {
  const config::GameRemoteConfig& remote = gameRemoteConfig_;
  // All conditions must hold, and a wait that has just run out passes. With interTimeoutAfterInter
  // at 30, an interstitial closed 20 seconds ago still blocks the next one, and at 30 seconds it
  // no longer does.
  return remote.interEnabled && Listed(remote.InterPlacements(), placement) &&
         SecondsSince(lastInterDateTime_) >= static_cast<double>(remote.interTimeoutAfterInter) &&
         SecondsSince(lastRewardedDateTime_) >= static_cast<double>(remote.interTimeoutAfterReward) &&
         SecondsSince(startAppDateTime_) >= static_cast<double>(remote.interActivationTime) &&
         adsAdapter_.IsInterstitialReady() && HasConnection();
}

bool AdsService::BaseRewardAvailableCheck() const {
  return adsAdapter_.IsRewardedAvailable() && gameRemoteConfig_.rewardedEnabled && HasConnection();
}

// Without a placement the remote placement list is not consulted, so true here does not mean that
// a given placement may show.
bool AdsService::RewardedAvailable() const { return BaseRewardAvailableCheck(); }

bool AdsService::RewardedAvailable(std::string_view placement) const {
  if (!Listed(gameRemoteConfig_.RewardedPlacements(), placement)) return false;
  return BaseRewardAvailableCheck();
}

void AdsService::Tick() {
  currentTime_ += platform::core::GetClock().DeltaTime();
  if (currentTime_ < timeCheck_) return;
  // Reset to zero instead of reduced by timeCheck_, so any overshoot is dropped and checks are at
  // least timeCheck_ apart.
  currentTime_ = 0.0f;
  // An exception here (the adapter, a subscriber) reaches the container's catch-and-log boundary.
  if (RewardedAvailable() == currentRewardState_) return;
  // Stored before the event, so an exception from a subscriber does not make the next check report
  // the same change again.
  currentRewardState_ = RewardedAvailable();
  RewardButtonChangeState.Raise(currentRewardState_);
}

// ---- shows ------------------------------------------------------------------------------------------------

void AdsService::Finish(const std::shared_ptr<Call>& call, bool result) {
  // The result is set last, so code that continues from the task finds this call already
  // unsubscribed and removed. The caller must pass its own shared pointer, not the element of
  // calls_, since the erase would destroy that one.
  call->StopListening();
  std::erase(calls_, call);
  call->source.TrySetResult(result);
}

platform::tasks::Task<bool> AdsService::ShowInterstitialAwaitable(std::string placement) {
  if (!InterstitialAvailable(placement)) return platform::tasks::FromResult(false);
  gameAnalytics_.TrackAdAnalytics(Events::AdInterstitialStart, placement, nullptr);

  auto call = std::make_shared<Call>();
  call->placement = std::move(placement);
  calls_.push_back(call);
  // The handlers hold the call weakly, so a subscription does not keep it alive and an event after
  // its end does nothing.
  std::weak_ptr<Call> weak = call;
  call->Listen(adsAdapter_.InterstitialAdCloseEvent, [this, weak] {
    auto call = weak.lock();
    if (!call) return;
    adsAdapter_.LoadInterstitial();
    // The timeout between interstitials runs from closing, not from the start of the show. The
    // fail handler leaves this time alone, so a failed ad does not delay the next.
    lastInterDateTime_ = platform::core::GetClock().Now();
    gameAnalytics_.TrackAdAnalytics(Events::AdInterstitialShow, call->placement, nullptr);
    Finish(call, true);
  });
  call->Listen(adsAdapter_.InterstitialAdFailEvent, [this, weak](const std::string& error) {
    auto call = weak.lock();
    if (!call) return;
    const ParamMap extra = FailReason(error);
    gameAnalytics_.TrackAdAnalytics(Events::AdInterstitialFail, call->placement, &extra);
    Finish(call, false);
  });

  if (!adsAdapter_.IsInterstitialReady() && HasConnection()) adsAdapter_.LoadInterstitial();
  // Handlers and task are in place before the adapter is called, so an event raised inside
  // ShowInterstitial still sets the result.
  platform::tasks::Task<bool> task = call->source.GetTask();
  AdsStarted.Raise();
  adsAdapter_.ShowInterstitial();
  AdsShowed.Raise();
  return task;
}

platform::tasks::Task<bool> AdsService::ShowRewardedAwaitable(std::string placement) {
  // Tracked before the availability check, so taps that lead to no ad are counted too.
  gameAnalytics_.TrackAdAnalytics(Events::AdRewardedTap, placement, nullptr);
  if (!RewardedAvailable(placement)) return platform::tasks::FromResult(false);

  auto call = std::make_shared<Call>();
  call->placement = std::move(placement);
  calls_.push_back(call);
  std::weak_ptr<Call> weak = call;
  call->Listen(adsAdapter_.RewardedStartEvent, [this, weak] {
    if (auto call = weak.lock()) gameAnalytics_.TrackAdAnalytics(Events::AdRewardedStart, call->placement, nullptr);
  });
  call->Listen(adsAdapter_.RewardedFailedEvent, [this, weak](const std::string& error) {
    auto call = weak.lock();
    if (!call) return;
    platform::log::Error("{}", error);
    const ParamMap extra = FailReason(error);
    gameAnalytics_.TrackAdAnalytics(Events::AdRewardedFail, call->placement, &extra);
    Finish(call, false);
  });
  call->Listen(adsAdapter_.RewardedCloseEvent, [this, weak] {
    // The close event ends the call with the flag as it stands: true if the reward came before it,
    // false if the ad was closed without one.
    if (auto call = weak.lock()) Finish(call, call->isRewarded);
  });
  call->Listen(adsAdapter_.RewardedRewardedEvent, [this, weak] {
    auto call = weak.lock();
    if (!call) return;
    RewardRewarded.Raise();
    call->isRewarded = true;
    // Interstitials wait interTimeoutAfterReward seconds from this moment. The call stays open,
    // because its result is given only on close or failure.
    lastRewardedDateTime_ = platform::core::GetClock().Now();
    gameAnalytics_.TrackAdAnalytics(Events::AdRewardedShow, call->placement, nullptr);
  });

  platform::tasks::Task<bool> task = call->source.GetTask();
  AdsStarted.Raise();
  adsAdapter_.ShowRewarded();
  // Raised when the adapter call returns, which does not mean the ad is over; the task tells that.
  AdsShowed.Raise();
  return task;
}

}  // namespace game::services
