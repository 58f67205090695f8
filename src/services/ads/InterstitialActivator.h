#pragma once
// InterstitialActivator: asks the advertisement service for an interstitial (placement "") when a
// window of the user interface hides after enough play; the service then applies its own rules.
//
//   - Counter: Tick adds each frame's delta to the play time (not capped). It is reset by an
//     advertisement starting (AdsService.AdsStarted), a reward earned (RewardRewarded), a model started
//     for the first time (the level flow's FirstLevelStart), its own request, and a return to the app
//     after more than 5 s away (focus lost and regained, UTC; the first gain with no loss before counts
//     as away long enough).
//   - TryToStartInter (each window hide): nothing while the saved levelupNumber is 1 or less, nor while
//     the counter is not strictly above RemoteInterval ("inter_startdelay" while isFirstLaunch, taken
//     from PlayerData.isFirstStart at Initialize, else "ad_inter_activationTime"); otherwise the counter
//     goes to 0 and ShowInter runs.
//   - ShowInter: clears isFirstLaunch, then asks AdsService.ShowInterstitialAwaitable("") without
//     waiting; the answer is ignored. The request is tied to the activator's life.
// Events of other modules: Initialize subscribes to AdsStarted, RewardRewarded and the broadcaster's
// ApplicationFocus; the level flow's FirstLevelStart and the windows' WindowHidden are attached with
// AttachFirstLevelStart and AttachWindowHidden by whoever binds them. Dispose removes every
// subscription. Main thread only.
#include <functional>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace game::config {
class GameRemoteConfig;
}
namespace game::frame {
class MonoEventsBroadcaster;
}
namespace game::gameplay {
class DataController;
}

namespace game::services {

class AdsService;

class InterstitialActivator : public platform::di::IInitializable,
                              public platform::di::ITickable,
                              public platform::di::IDisposable {
 public:
  static constexpr double kAwaySeconds = 5.0;

  using Deps = platform::di::Deps<config::GameRemoteConfig&, AdsService&, frame::MonoEventsBroadcaster&,
                                  gameplay::DataController&>;
  InterstitialActivator(config::GameRemoteConfig& remoteConfig, AdsService& adsService,
                        frame::MonoEventsBroadcaster& monoEventsBroadcaster, gameplay::DataController& dataController);
  ~InterstitialActivator() override;
  InterstitialActivator(const InterstitialActivator&) = delete;
  InterstitialActivator& operator=(const InterstitialActivator&) = delete;

  void Initialize() override;
  void Tick() override;
  void Dispose() override;

  // The level flow's first start of a model, and the windows' hide.
  void AttachFirstLevelStart(platform::Event<>& firstLevelStart);
  void AttachWindowHidden(platform::Event<>& windowHidden);

  int RemoteInterval() const;
  void ResetTime();
  void TryToStartInter();
  void OnApplicationFocus(bool hasFocus);
  void ShowInter();

  float CurrentTime() const { return currentTime_; }
  bool IsFirstLaunch() const { return isFirstLaunch_; }

 private:
  template <class E, class H>
  void Listen(E& event, H handler);

  config::GameRemoteConfig& remoteConfig_;
  AdsService& adsService_;
  frame::MonoEventsBroadcaster& monoEventsBroadcaster_;
  gameplay::DataController& dataController_;
  platform::core::DateTime lastUnfocusTime_ = platform::core::DateTime::MinValue();
  float currentTime_ = 0.0f;
  bool isFirstLaunch_ = false;
  std::vector<std::function<void()>> unsubscribe_;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::services
