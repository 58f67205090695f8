#pragma once
// The play screen's controller: the first window, opened full-screen by the Ui scene's start and never
// closed (the window stack refuses to close it).
//
// What a caller may rely on:
//   - DoInitialize (once, when the window system makes it) wires: the economy's EconomyTick to the HUD
//     income, OnTapScreenTutorial to the screen-tap hint; DoDispose removes them.
//   - UpdateHudIncome: HudController::UpdateIncome with the idle income, the running multiplier and its
//     remaining time.
//   - The screen-tap hint (OnTapScreenTutorial Start; other states are ignored): the hint shows and the
//     economy's scene taps are counted (screenTapsCount, never reset); at the third the hint hides, the
//     count stops and OnTapScreenTutorial Finish is fired. A second Start while counting changes nothing;
//     a later one finishes on its first tap.
// Made by the window system (WindowsController) in the Ui scene; its dependencies' headers come with
// it, since whoever opens it builds it. Main thread only.
#include <glm/vec2.hpp>

#include "economy/EconomyController.h"
#include "foundation/Signals.h"
#include "gameplay/DataController.h"
#include "platform/di/Deps.h"
#include "platform/di/SignalBus.h"
#include "ui/gamescreen/GameScreenWindowView.h"
#include "ui/hud/HudController.h"
#include "ui/windows/BaseWindowController.h"

namespace game::ui {

class GameScreenWindowController : public BaseWindowController<GameScreenWindowView> {
 public:
  static constexpr int kScreenTapsToFinish = 3;

  using Deps = platform::di::Deps<economy::EconomyController&, platform::di::SignalBus&, gameplay::DataController&,
                                  HudController&>;
  GameScreenWindowController(economy::EconomyController& economyController, platform::di::SignalBus& signalBus,
                             gameplay::DataController& dataController, HudController& hudController);
  ~GameScreenWindowController() override;

  void UpdateHudIncome();
  void StartScreenTutorial(const foundation::OnTapScreenTutorial& signal);
  void IncreaseScreenTapsCountAndFinishTutorialIfRequired(glm::vec2 position);

  int ScreenTapsCount() const { return screenTapsCount; }

 protected:
  void DoInitialize() override;
  void DoDispose() override;

 private:
  void StopCountingScreenTaps();

  economy::EconomyController& economyController_;
  platform::di::SignalBus& signalBus_;
  gameplay::DataController& dataController_;
  HudController& hudController_;

  int screenTapsCount = 0;
  bool countingScreenTaps_ = false;
  bool wired_ = false;
};

}  // namespace game::ui
