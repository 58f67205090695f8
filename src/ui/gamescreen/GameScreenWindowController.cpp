#include "ui/gamescreen/GameScreenWindowController.h"

#include "economy/EconomyController.h"
#include "foundation/Signals.h"
#include "platform/di/SignalBus.h"
#include "ui/hud/HudController.h"

namespace game::ui {

using foundation::OnTapScreenTutorial;
using foundation::TutorialStateEnum;

GameScreenWindowController::GameScreenWindowController(economy::EconomyController& economyController,
                                                       platform::di::SignalBus& signalBus,
                                                       gameplay::DataController& dataController,
                                                       HudController& hudController)
    : economyController_(economyController),
      signalBus_(signalBus),
      dataController_(dataController),
      hudController_(hudController) {}

GameScreenWindowController::~GameScreenWindowController() { Dispose(); }

void GameScreenWindowController::DoInitialize() {
  if (wired_) return;
  economyController_.EconomyTick.Add(this, &GameScreenWindowController::UpdateHudIncome);
  signalBus_.Subscribe<OnTapScreenTutorial>(this, &GameScreenWindowController::StartScreenTutorial);
  wired_ = true;
  UpdateHudIncome();
}

void GameScreenWindowController::DoDispose() {
  if (!wired_) return;
  economyController_.EconomyTick.Remove(this, &GameScreenWindowController::UpdateHudIncome);
  signalBus_.Unsubscribe<OnTapScreenTutorial>(this, &GameScreenWindowController::StartScreenTutorial);
  StopCountingScreenTaps();
  wired_ = false;
}

void GameScreenWindowController::UpdateHudIncome() {
  hudController_.UpdateIncome(economyController_.IdleIncome(), economyController_.CurrentIdleMultiplier(),
                              economyController_.CurrentIdleMultiplierTimer());
}

void GameScreenWindowController::StartScreenTutorial(const OnTapScreenTutorial& signal) {
  if (signal.TutorialState != TutorialStateEnum::Start || countingScreenTaps_) return;
  WindowView().EnableTapScreenTutorial();
  economyController_.Tap().Add(this, &GameScreenWindowController::IncreaseScreenTapsCountAndFinishTutorialIfRequired);
  countingScreenTaps_ = true;
}

void GameScreenWindowController::IncreaseScreenTapsCountAndFinishTutorialIfRequired(glm::vec2) {
  ++screenTapsCount;
  if (screenTapsCount < kScreenTapsToFinish) return;
  WindowView().DisableTapScreenTutorial();
  StopCountingScreenTaps();
  signalBus_.Fire(OnTapScreenTutorial{TutorialStateEnum::Finish});
}

void GameScreenWindowController::StopCountingScreenTaps() {
  if (!countingScreenTaps_) return;
  economyController_.Tap().Remove(this,
                                  &GameScreenWindowController::IncreaseScreenTapsCountAndFinishTutorialIfRequired);
  countingScreenTaps_ = false;
}

}  // namespace game::ui
