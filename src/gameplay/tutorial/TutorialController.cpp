/*
 * Runs the tutorial as a chain of steps remembered in the saved TutorialData flags. A signal step
 * waits, fires its Start signal, and on the matching Finish reports to analytics where it has an
 * event, sets its flag and may start the next step. The miner step instead begins from level
 * progress once the first four steps are done, ends with a miner boost and leads to the time
 * travel hint. Tokens and the lifetime tie all listening and waiting to this object, and Dispose
 * releases them.
 */
#include "gameplay/tutorial/TutorialController.h"

#include <algorithm>

#include "config/GameRemoteConfig.h"
#include "economy/MinerBoostModel.h"
#include "foundation/Signals.h"
#include "gameplay/DataController.h"
#include "gameplay/blockplacing/HoldButtonListener.h"
#include "gameplay/level/GameController.h"
#include "platform/tasks/Delay.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/GameAnalyticsTypes.h"

// Sections: lifecycle · the signal steps · the miner step and the hold action

namespace game::gameplay {

namespace {

using foundation::TutorialStateEnum;
using services::TutorialNames;

}  // namespace

TutorialController::TutorialController(DataController& dataController, platform::di::SignalBus& signalBus,
                                       services::GameAnalytics& gameAnalytics, GameController& gameController,
                                       economy::MinerBoostModel& minerBoostModel,
                                       config::GameRemoteConfig& remoteConfig, HoldButtonListener& holdButtonListener)
    : dataController(dataController),
      signalBus(signalBus),
      gameAnalytics(gameAnalytics),
      gameController(gameController),
      minerBoostModel(minerBoostModel),
      remoteConfig(remoteConfig),
      holdButtonListener(holdButtonListener) {}

TutorialController::~TutorialController() { Dispose(); }

// ---- lifecycle

void TutorialController::Initialize() {
  // A step already done in the save is not listened for, and the token test keeps a second
  // Initialize from adding the handler twice.
  if (!Flags().IsMinerTutorialDone && !progressToken_)
    progressToken_ = gameController.UpdateLevelProgress.Add(this, &TutorialController::TryStartMinerTutorial);
  if (!Flags().IsHoldActionComplete && !holdActionToken_)
    holdActionToken_ = holdButtonListener.HoldAction.Add(this, &TutorialController::TrackHoldActionTutorial);
  // Covers a player whose miner step was finished in an earlier session; for others the tests
  // inside turn it away.
  TryStartOpenTimeTravelTutorial();
}

// May run more than once, since the destructor calls it too: each token is cleared after its
// removal, so a second pass finds nothing to remove.
void TutorialController::Dispose() {
  StopListeningToProgress();
  if (holdActionToken_) holdButtonListener.HoldAction.Remove(holdActionToken_);
  holdActionToken_ = {};
  if (minerBoostedToken_) minerBoostModel.MinerBoosted.Remove(minerBoostedToken_);
  minerBoostedToken_ = {};
  for (Step* step : {&chooseModel_, &tapButton_, &tapScreen_, &holdButton_, &openTimeTravel_, &claimTimeTravel_}) {
    if (step->check) signalBus.TryUnsubscribe(step->check);
    step->check = {};
  }
  lifetime_.End();  // drops the waits still pending
}

TutorialData& TutorialController::Flags() { return dataController.PlayerData().tutorialData; }

// ---- the signal steps

template <class S>
void TutorialController::StartStep(Step& step, std::int64_t delayMs, void (TutorialController::*finished)(),
                                   bool onBuildButton) {
  // A busy step ignores further requests, so callers may ask again freely. Once Dispose has ended
  // the lifetime, nothing starts.
  if (step.Busy() || !lifetime_.Alive()) return;
  // Set before the coroutine runs, so the delay and the wait for a model also count as part of the
  // step.
  step.waiting = true;
  // The lambda coroutine takes what it needs as parameters: its frame must not depend on the lambda.
  auto run = [](TutorialController* self, Step* s, std::int64_t ms, void (TutorialController::*done)(),
                bool needsModel) -> platform::tasks::Task<void> {
    co_await platform::tasks::Delay(ms);
    if (needsModel && !self->gameController.IsModelShown()) {
      // The build buttons exist only once a model is shown: a hint asked for earlier would find none.
      auto shown = platform::tasks::WaitUntil([self] { return self->gameController.IsModelShown(); });
      co_await shown;
    }
    s->waiting = false;
    // Subscribed before Start goes out, so a Finish fired while Start is handled is heard.
    s->check = self->signalBus.Subscribe<S>([self, s, done](const S& signal) {
      // This handler also hears the Start fired below and must let it pass. The check on the token
      // drops a Finish that arrives after the step was closed.
      if (signal.TutorialState != TutorialStateEnum::Finish || !s->check) return;
      // Closed before the finish method is called, so one step finishes once and is free again by
      // the time the next one starts.
      self->signalBus.TryUnsubscribe(s->check);
      s->check = {};
      (self->*done)();
    });
    S start;
    start.TutorialState = TutorialStateEnum::Start;
    self->signalBus.Fire(start);
  };
  // The coroutine keeps raw pointers to this object and its step, so it is bound to the lifetime
  // and cannot outlive them.
  run(this, &step, delayMs, finished, onBuildButton).BindTo(lifetime_.Ref()).Forget();
}

// The entry to the chain. Steps already done are passed over one by one: with the choose and tap
// button flags set, the call ends up starting the tap screen step.
void TutorialController::TryStartChooseModelTutorial() {
  if (Flags().IsChooseModelTutorialDone) {
    TryStartTapButtonTutorial();
    return;
  }
  StartStep<foundation::OnChooseModelTutorial>(chooseModel_, kChooseModelDelayMs,
                                               &TutorialController::ChooseModelFinished);
}

void TutorialController::TryStartTapButtonTutorial() {
  if (Flags().IsTapButtonTutorialDone) {
    TryStartTapScreenTutorial();
    return;
  }
  // The final true makes the step wait for a shown model, because its hint points at a build
  // button.
  StartStep<foundation::OnTapButtonTutorial>(tapButton_, kTapButtonDelayMs, &TutorialController::TapButtonFinished,
                                             true);
}

void TutorialController::TryStartTapScreenTutorial() {
  if (Flags().IsTapScreenTutorialDone) {
    TryStartHoldButtonTutorial();
    return;
  }
  StartStep<foundation::OnTapScreenTutorial>(tapScreen_, kStepDelayMs, &TutorialController::TapScreenFinished);
}

void TutorialController::TryStartHoldButtonTutorial() {
  if (Flags().IsHoldButtonTutorialDone) return;
  StartStep<foundation::OnHoldButtonTutorial>(holdButton_, kStepDelayMs, &TutorialController::HoldButtonFinished, true);
}

void TutorialController::TryStartOpenTimeTravelTutorial() {
  // Tested before the wait: a free stage used while it runs does not stop the hint.
  if (Flags().IsOpenTimeTravelDone || !Flags().IsMinerTutorialDone ||
      dataController.PlayerData().economyData.hasUsedFreeStage)
    return;
  StartStep<foundation::OnOpenTimeTravelTutorial>(openTimeTravel_, OpenTimeTravelDelayMs(),
                                                  &TutorialController::OpenTimeTravelFinished);
}

void TutorialController::TryStartClaimTimeTravelTutorial() {
  if (Flags().IsClaimTimeTravelDone) return;
  StartStep<foundation::OnClaimTimeTravelTutorial>(claimTimeTravel_, kStepDelayMs,
                                                   &TutorialController::ClaimTimeTravelFinished);
}

std::int64_t TutorialController::OpenTimeTravelDelayMs() const {
  // Seconds to milliseconds, converted to 64 bits before multiplying so that a large setting does
  // not overflow: 30 gives 30000, and -5 is raised to 0, meaning no delay.
  return std::max<std::int64_t>(0, static_cast<std::int64_t>(remoteConfig.timeTravelTutorialDelay) * 1000);
}

void TutorialController::ChooseModelFinished() {
  gameAnalytics.TrackTutorialComplete(1, TutorialNames::ModelTap);
  Flags().IsChooseModelTutorialDone = true;
  TryStartTapButtonTutorial();
}

void TutorialController::TapButtonFinished() {
  gameAnalytics.TrackTutorialComplete(2, TutorialNames::DetailTap);
  Flags().IsTapButtonTutorialDone = true;
  TryStartTapScreenTutorial();
}

void TutorialController::TapScreenFinished() {
  gameAnalytics.TrackTutorialComplete(3, TutorialNames::CoinsTap);
  Flags().IsTapScreenTutorialDone = true;
  TryStartHoldButtonTutorial();
}

// Ends the signal chain. Nothing is started from here; the miner step sees the four flags at the
// next progress update.
void TutorialController::HoldButtonFinished() {
  gameAnalytics.TrackTutorialComplete(4, TutorialNames::DetailHold);
  Flags().IsHoldButtonTutorialDone = true;
}

void TutorialController::OpenTimeTravelFinished() { Flags().IsOpenTimeTravelDone = true; }

void TutorialController::ClaimTimeTravelFinished() {
  Flags().IsClaimTimeTravelDone = true;
  // Claiming implies that time travel was opened, so the open hint is marked done as well and will
  // not be started later.
  Flags().IsOpenTimeTravelDone = true;
}

// ---- the miner step and the hold action

void TutorialController::TryStartMinerTutorial(float progress) {
  // With the first boost already behind the player there is nothing to teach: the step is marked
  // done without an analytics event, and the time travel hint is left to a later Initialize.
  if (!dataController.PlayerData().economyData.isFirstMinerBoost) {
    Flags().IsMinerTutorialDone = true;
    StopListeningToProgress();
    return;
  }
  const TutorialData& f = Flags();
  if (!f.IsChooseModelTutorialDone || !f.IsHoldButtonTutorialDone || !f.IsTapButtonTutorialDone ||
      !f.IsTapScreenTutorialDone)
    return;
  if (!(progress >= remoteConfig.modelPercentForMinerTutorial)) return;  // also when either is not a number
  // Stops listening first, so that further progress updates cannot start the step again.
  StopListeningToProgress();
  StartMinerTutorial();
}

void TutorialController::StartMinerTutorial() {
  minerTutorialStarted = true;
  // The free boost is prepared before the tutorial is announced as active, so whoever reacts to
  // the change finds it ready.
  minerBoostModel.SetupFreeBoost();
  minerBoostModel.IsTutorialActive.SetValue(true);
  if (!minerBoostedToken_)
    minerBoostedToken_ = minerBoostModel.MinerBoosted.Add(this, &TutorialController::FinishMinerTutorial);
}

void TutorialController::FinishMinerTutorial() {
  // Removed at once, so later boosts do not report the step again.
  if (minerBoostedToken_) minerBoostModel.MinerBoosted.Remove(minerBoostedToken_);
  minerBoostedToken_ = {};
  gameAnalytics.TrackTutorialComplete(5, TutorialNames::MinerUpgrade);
  // Must be set before the call at the end, which refuses to start the time travel hint while this
  // flag is false.
  Flags().IsMinerTutorialDone = true;
  minerBoostModel.IsTutorialActive.SetValue(false);
  TryStartOpenTimeTravelTutorial();
}

void TutorialController::TrackHoldActionTutorial() {
  // The handler stays attached until Dispose, so this flag is what limits the report to the first
  // hold.
  if (Flags().IsHoldActionComplete) return;
  Flags().IsHoldActionComplete = true;
  gameAnalytics.TrackTutorialComplete(6, TutorialNames::HoldAction);
}

// Does nothing when not listening, which lets both the miner step and Dispose call it without a
// check.
void TutorialController::StopListeningToProgress() {
  if (progressToken_) gameController.UpdateLevelProgress.Remove(progressToken_);
  progressToken_ = {};
}

}  // namespace game::gameplay
