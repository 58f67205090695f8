#pragma once
// The play screen's controller: the first window, opened full-screen by the Ui scene's start and never
// closed (the window stack refuses to close it). It builds the list of build buttons for the model the
// level flow loads, keeps it up to date, turns the buttons' requests into purchases and runs the hints
// of the tap, hold and screen-tap steps of the tutorial.
//
// What a caller may rely on:
//   - DoInitialize (once, when the window system makes it) wires, in this order: the view's button
//     requests, the economy's MoneyUpdated and EconomyTick, the level flow's BlockPlaced, StartLoading
//     and FinishLoading, the view's location button (OnLocationClick: the location screen opens,
//     LocationController::OpenLocation), and the tutorial signals OnTapButtonTutorial,
//     OnTapScreenTutorial and OnHoldButtonTutorial; DoDispose removes them all.
//   - Loading: from the start and between StartLoading and FinishLoading (isLevelLoading) the list is
//     neither built nor refreshed; FinishLoading rebuilds it for the current model: one button per
//     block type in template order (see GameScreenWindowView), then every cost, state and count, and
//     the HUD's income. Nothing is built while no model is current, and a model without block types
//     empties the row (logged).
//   - After each placed detail (BlockPlaced): states, order, that type's cost and count, the HUD's
//     income. A state refresh walks each type's unlock stages in order: the first stage whose required
//     type still misses details locks the button with that type's picture and the missing count
//     (min(required count, its details) - its placed); a met stage whose allowance is not used up
//     unlocks it (a met stage reports "game_unlock_item" once per type and model, as does a type
//     without stages); a walk through used-up stages leaves the lock as it was; a stage without a
//     required type is skipped, and so, logged, is one naming a type the model does not have. Finished
//     types get their finished look, report "game_complete_step" (1-based place) once when finished
//     in play, and sink behind the unfinished ones, keeping their order.
//   - After each wallet change (MoneyUpdated), while the current model is the one in progress: every
//     unfinished type's button is interactable exactly when the coins are strictly above its cost (the
//     purchase rule), finished ones are left alone.
//   - A button request fires OnButtonViewClickSignal(id) unless its type is finished; a request for a
//     type without saved progress fires nothing (logged).
//   - Hints (Start only; other states are ignored): the tap hint fires OnTapButtonTutorial Finish when
//     the view reports it done; the hold hint fires OnHoldButtonTutorial Finish when the view reports
//     it done, by the hold or by the finish of the hinted type. The screen-tap hint shows, counts the
//     economy's scene taps (screenTapsCount, never reset) and at the third hides, stops counting and
//     fires OnTapScreenTutorial Finish; a second Start while counting changes nothing, a later one
//     finishes on its first tap.
//   - UpdateHudIncome: HudController::UpdateIncome with the idle income, the running multiplier and its
//     remaining time, every economy tick and after each refresh.
// The routines that read the model's block types await its template (loaded once, then at once);
// their results never outlive a model load. Made by the window system (WindowsController) in the Ui
// scene; its dependencies' headers come with it, since whoever opens it builds it. Main thread only.
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "economy/EconomyController.h"
#include "foundation/Signals.h"
#include "gameplay/DataController.h"
#include "gameplay/level/GameController.h"
#include "gameplay/location/LocationController.h"
#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/di/SignalBus.h"
#include "platform/tasks/Task.h"
#include "services/analytics/GameAnalytics.h"
#include "ui/gamescreen/GameScreenWindowView.h"
#include "ui/hud/HudController.h"
#include "ui/windows/BaseWindowController.h"

namespace game::ui {

class GameScreenWindowController : public BaseWindowController<GameScreenWindowView> {
 public:
  static constexpr int kScreenTapsToFinish = 3;
  using LevelBlocks = std::vector<gameplay::OneTypeBlockView*>;

  using Deps = platform::di::Deps<economy::EconomyController&, gameplay::GameController&, platform::di::SignalBus&,
                                  services::GameAnalytics&, gameplay::DataController&, HudController&,
                                  gameplay::LocationController&>;
  GameScreenWindowController(economy::EconomyController& economyController, gameplay::GameController& gameController,
                             platform::di::SignalBus& signalBus, services::GameAnalytics& gameAnalytics,
                             gameplay::DataController& dataController, HudController& hudController,
                             gameplay::LocationController& locationController);
  ~GameScreenWindowController() override;

  // ---- the list
  platform::tasks::Task<std::optional<LevelBlocks>> GetLevelBlocks();
  platform::tasks::Task<std::optional<std::vector<std::string>>> GetIdList();
  platform::tasks::Task<void> SetupData();
  platform::tasks::Task<void> SetupButtons();
  platform::tasks::Task<void> UpdateAllUiData();
  platform::tasks::Task<void> UpdateButtonCostText(std::string id);
  platform::tasks::Task<void> UpdateButtonsStates(bool isInGame);
  platform::tasks::Task<void> UpdateButtonsOrder();
  platform::tasks::Task<void> UpdateButtonsInteractable(double currentCoins);
  void UpdateCountInfo(const std::string& id, const gameplay::BlockIndexes& block);
  void OnMoneyUpdate(double currentCoins);
  void OnBlockPlaced(std::string id, gameplay::BlockIndexes indexes);
  void ButtonClickInvoke(std::string id);
  void PauseUI();
  void RebuildUI();
  void UpdateHudIncome();
  void OnLocationClick();

  // ---- hints
  void StartTapButtonTutorial(const foundation::OnTapButtonTutorial& signal);
  void SetButtonTutorialFinished();
  void StartHoldButtonTutorial(const foundation::OnHoldButtonTutorial& signal);
  void SetHoldButtonTutorialFinished();
  void StartScreenTutorial(const foundation::OnTapScreenTutorial& signal);
  void IncreaseScreenTapsCountAndFinishTutorialIfRequired(glm::vec2 position);

  bool IsLevelLoading() const { return isLevelLoading; }
  int ScreenTapsCount() const { return screenTapsCount; }

 protected:
  void DoInitialize() override;
  void DoDispose() override;

 private:
  // Starts a routine tied to the controller's life.
  void Start(platform::tasks::Task<void> routine);
  // The saved progress of a type of the current model, or null.
  gameplay::CurrentLevelBlockProgress* Progress(const std::string& id);
  void StopCountingScreenTaps();

  economy::EconomyController& economyController_;
  gameplay::GameController& gameController_;
  platform::di::SignalBus& signalBus_;
  services::GameAnalytics& gameAnalytics_;
  gameplay::DataController& dataController_;
  HudController& hudController_;
  gameplay::LocationController& locationController_;

  int screenTapsCount = 0;
  bool isLevelLoading = true;
  bool countingScreenTaps_ = false;
  bool wired_ = false;
  std::vector<platform::di::SignalToken> signals_;
  std::unordered_set<std::string> reportedStages_;  // stages naming a missing type, logged once a model
  platform::core::Lifetime lifetime_;
};

}  // namespace game::ui
