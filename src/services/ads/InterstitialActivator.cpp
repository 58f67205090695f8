/*
 * Measures play time between advertisements and turns a window hide into an interstitial request
 * once that time passes a remote threshold. The ad service, the broadcaster and the attached
 * sources all act on one counter: Tick grows it, several events zero it, and TryToStartInter reads
 * it. Every subscription goes through Listen, which records how to undo it.
 */
#include "services/ads/InterstitialActivator.h"

#include "config/GameRemoteConfig.h"
#include "frame/MonoEventsBroadcaster.h"
#include "gameplay/DataController.h"
#include "platform/core/Clock.h"
#include "platform/tasks/Task.h"
#include "services/ads/AdsService.h"

namespace game::services {
namespace {

// Drops the bool answer, giving ShowInter a Task<void> to bind to its lifetime and leave running.
platform::tasks::Task<void> AskForInterstitial(AdsService& ads) { co_await ads.ShowInterstitialAwaitable(""); }

}  // namespace

InterstitialActivator::InterstitialActivator(config::GameRemoteConfig& remoteConfig, AdsService& adsService,
                                             frame::MonoEventsBroadcaster& monoEventsBroadcaster,
                                             gameplay::DataController& dataController)
    : remoteConfig_(remoteConfig),
      adsService_(adsService),
      monoEventsBroadcaster_(monoEventsBroadcaster),
      dataController_(dataController) {}

InterstitialActivator::~InterstitialActivator() { Dispose(); }

template <class E, class H>
void InterstitialActivator::Listen(E& event, H handler) {
  const platform::EventToken token = event.Add(std::move(handler));
  // The closure keeps a reference to the event, so an attached event must outlive this object or
  // its Dispose.
  unsubscribe_.push_back([&event, token] { event.Remove(token); });
}

void InterstitialActivator::Initialize() {
  isFirstLaunch_ = dataController_.PlayerData().isFirstStart;
  Listen(adsService_.AdsStarted, [this] { ResetTime(); });
  Listen(adsService_.RewardRewarded, [this] { ResetTime(); });
  Listen(monoEventsBroadcaster_.ApplicationFocus, [this](bool hasFocus) { OnApplicationFocus(hasFocus); });
}

void InterstitialActivator::AttachFirstLevelStart(platform::Event<>& firstLevelStart) {
  Listen(firstLevelStart, [this] { ResetTime(); });
}

void InterstitialActivator::AttachWindowHidden(platform::Event<>& windowHidden) {
  Listen(windowHidden, [this] { TryToStartInter(); });
}

void InterstitialActivator::Dispose() {
  lifetime_.End();
  for (auto& stop : unsubscribe_) stop();
  // Emptying the list lets the destructor call Dispose again without removing a subscription
  // twice.
  unsubscribe_.clear();
}

void InterstitialActivator::Tick() { currentTime_ += platform::core::GetClock().DeltaTime(); }

int InterstitialActivator::RemoteInterval() const {
  return isFirstLaunch_ ? remoteConfig_.interFirstSessionStartDelay : remoteConfig_.interActivationTime;
}

void InterstitialActivator::ResetTime() { currentTime_ = 0.0f; }

void InterstitialActivator::TryToStartInter() {
  if (dataController_.PlayerData().economyData.levelupNumber <= 1) return;
  // With a delay of 30, a counter of exactly 30.0 is refused and 30.1 passes.
  if (!(currentTime_ > static_cast<float>(RemoteInterval()))) return;
  // Zeroed before the service answers, so a refused request also costs a full new wait; AdsStarted
  // resets it only for a show that goes ahead.
  currentTime_ = 0.0f;
  ShowInter();
}

void InterstitialActivator::OnApplicationFocus(bool hasFocus) {
  const platform::core::DateTime now = platform::core::GetClock().UtcNow();
  if (!hasFocus) {
    lastUnfocusTime_ = now;
    return;
  }
  if ((now - lastUnfocusTime_).TotalSeconds() > kAwaySeconds) currentTime_ = 0.0f;
}

void InterstitialActivator::ShowInter() {
  // From the first request on, RemoteInterval reads interActivationTime, whatever the service
  // answers.
  isFirstLaunch_ = false;
  AskForInterstitial(adsService_).BindTo(lifetime_.Ref()).Forget();
}

}  // namespace game::services
