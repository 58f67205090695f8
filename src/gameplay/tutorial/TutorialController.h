#pragma once
// The tutorial of a new player: a chain of steps, each a hint shown by the control it is about. The
// controller draws nothing: it fires a step's signal with Start, the owner of the hinted control shows
// the hint and fires the same signal with Finish once the player did it; the controller then saves the
// step's flag (TutorialData, saved with PlayerData), reports it and starts the next step.
//
// The steps, in the order a new player meets them:
//   signal                      started by                        wait            report        next
//   OnChooseModelTutorial       TryStartChooseModelTutorial       100 ms          1 model_tap   tap button
//   OnTapButtonTutorial         after choose model                200 ms          2 detail_tap  tap screen
//   OnTapScreenTutorial         after tap button                  100 ms          3 coins_tap   hold button
//   OnHoldButtonTutorial        after tap screen                  100 ms          4 detail_hold none
//   OnOpenTimeTravelTutorial    Initialize, end of the miner step the remote delay  none          none
//   OnClaimTimeTravelTutorial   TryStartClaimTimeTravelTutorial   100 ms          none          none
// The two hints on a build button (tap button, hold button) also wait, after their wait, until the level
// flow shows a model (GameController::IsModelShown): before that the play screen has no buttons to put
// them on (at start-up the model loads after the chain has started, and a chosen model loads while the
// tap-button wait runs).
// A step whose flag is set is skipped: the first three go on with the next step at once, the others
// stop there, so a restart resumes at the first step not done. The claim sets IsOpenTimeTravelDone
// too. The open-time-travel step is also skipped, before its wait, while the miner step is not done
// and once the free time-travel stage was used.
//
// What a caller may rely on:
//   - A step's check handler is subscribed before its Start is fired, ignores Start and handles the
//     first Finish: report, flag(s), unsubscribe, next step. A Finish while no check handler listens
//     changes nothing. A try-start of a step that is waiting or started adds nothing.
//   - The miner step (driven by GameController::UpdateLevelProgress while IsMinerTutorialDone is false):
//     a player whose first miner upgrade is behind them gets the flag on the first report, without
//     analytics; otherwise, once the four first steps are done and the build fraction reaches
//     "model_percent_for_miner_tutorial" (a fraction that is not a number never does), the next miner
//     upgrade is offered free, MinerBoostModel::IsTutorialActive turns true, and the upgrade
//     (MinerBoosted) reports 5 miner_upgrade, sets the flag, turns IsTutorialActive false and starts the
//     open-time-travel step.
//   - The hold action (HoldButtonListener::HoldAction, a build button held 2 s) reports 6 hold_action
//     once and sets IsHoldActionComplete, whatever the other steps.
//   - The open-time-travel wait is "time_travel_tutorial_delay" x 1000 ms, computed in 64 bits and at
//     least 0.
//   - Dispose removes every handler the controller attached (signals and events) and drops every
//     pending wait: nothing runs on a disposed controller.
// A Game-scene service (the location screen in the Ui scene starts the chain). Main thread only.
#include <cstdint>
#include <functional>

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"

namespace game::config {
class GameRemoteConfig;
}
namespace game::economy {
class MinerBoostModel;
}
namespace game::services {
class GameAnalytics;
}

namespace game::gameplay {

class DataController;
class GameController;
class HoldButtonListener;
struct TutorialData;

class TutorialController : public platform::di::IInitializable, public platform::di::IDisposable {
 public:
  // The taps that end the tap-button and tap-screen steps (the play screen counts them).
  static constexpr int ProgressButtonTapsCount = 3;
  static constexpr int TapsScreenCount = 3;

  static constexpr std::int64_t kChooseModelDelayMs = 100;
  static constexpr std::int64_t kTapButtonDelayMs = 200;
  static constexpr std::int64_t kStepDelayMs = 100;

  using Deps = platform::di::Deps<DataController&, platform::di::SignalBus&, services::GameAnalytics&, GameController&,
                                  economy::MinerBoostModel&, config::GameRemoteConfig&, HoldButtonListener&>;
  TutorialController(DataController& dataController, platform::di::SignalBus& signalBus,
                     services::GameAnalytics& gameAnalytics, GameController& gameController,
                     economy::MinerBoostModel& minerBoostModel, config::GameRemoteConfig& remoteConfig,
                     HoldButtonListener& holdButtonListener);
  ~TutorialController() override;
  TutorialController(const TutorialController&) = delete;
  TutorialController& operator=(const TutorialController&) = delete;

  void Initialize() override;
  void Dispose() override;

  // Starts the chain at its first step not done (the location screen, when it initialises).
  void TryStartChooseModelTutorial();
  // The time-travel popup, each time it shows while the free stage is unused.
  void TryStartClaimTimeTravelTutorial();

  bool MinerTutorialStarted() const { return minerTutorialStarted; }
  // The open-time-travel wait in ms: the remote delay x 1000 in 64 bits, at least 0.
  std::int64_t OpenTimeTravelDelayMs() const;

 private:
  // One signal step: waiting for its delay, or started (its check handler subscribed).
  struct Step {
    bool waiting = false;
    platform::di::SignalToken check;
    bool Busy() const { return waiting || static_cast<bool>(check); }
  };

  // After `delayMs` (and, for a hint on a build button, once a model is shown), subscribes the check
  // handler of S (which runs `finished` on the first Finish) and fires S with Start; nothing when the
  // step is already waiting or started.
  template <class S>
  void StartStep(Step& step, std::int64_t delayMs, void (TutorialController::*finished)(), bool onBuildButton = false);

  void TryStartTapButtonTutorial();
  void TryStartTapScreenTutorial();
  void TryStartHoldButtonTutorial();
  void TryStartOpenTimeTravelTutorial();

  void ChooseModelFinished();
  void TapButtonFinished();
  void TapScreenFinished();
  void HoldButtonFinished();
  void OpenTimeTravelFinished();
  void ClaimTimeTravelFinished();

  void TryStartMinerTutorial(float progress);
  void StartMinerTutorial();
  void FinishMinerTutorial();
  void TrackHoldActionTutorial();

  TutorialData& Flags();
  void StopListeningToProgress();

  DataController& dataController;
  platform::di::SignalBus& signalBus;
  services::GameAnalytics& gameAnalytics;
  GameController& gameController;
  economy::MinerBoostModel& minerBoostModel;
  config::GameRemoteConfig& remoteConfig;
  HoldButtonListener& holdButtonListener;

  bool minerTutorialStarted = false;
  Step chooseModel_, tapButton_, tapScreen_, holdButton_, openTimeTravel_, claimTimeTravel_;
  platform::EventToken progressToken_, holdActionToken_, minerBoostedToken_;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::gameplay
