/*
 * Connects the level flow, the wallet and the tutorial to the row of build buttons: their events
 * come in here and leave as setter calls on the view, bus signals and analytics reports. A
 * finished load starts SetupData, which waits for the model, has the buttons filled and then
 * refreshed; later events refresh parts of that. The list routines are coroutines that fetch the
 * block types anew rather than share a stored copy, so they have to cope with a model that is not
 * there. The hint methods show a hint, wait for its end and fire the Finish signal.
 */
#include "ui/gamescreen/GameScreenWindowController.h"

#include <algorithm>

#include "gameplay/LevelData.h"
#include "gameplay/ModelView.h"
#include "gameplay/OneTypeBlockView.h"
#include "gameplay/RequiredData.h"
#include "gameplay/data/ModelProgressData.h"
#include "gameplay/data/PlayerData.h"
#include "platform/core/Log.h"

// Sections: life and wiring · the list · hints

namespace game::ui {

using foundation::TutorialStateEnum;
using gameplay::BlockIndexes;
using platform::tasks::Task;

// ---- life and wiring

GameScreenWindowController::GameScreenWindowController(economy::EconomyController& economyController,
                                                       gameplay::GameController& gameController,
                                                       platform::di::SignalBus& signalBus,
                                                       services::GameAnalytics& gameAnalytics,
                                                       gameplay::DataController& dataController,
                                                       HudController& hudController,
                                                       gameplay::LocationController& locationController)
    : economyController_(economyController),
      gameController_(gameController),
      signalBus_(signalBus),
      gameAnalytics_(gameAnalytics),
      dataController_(dataController),
      hudController_(hudController),
      locationController_(locationController) {}

// DoDispose returns early when nothing was wired, so the second End covers a controller that is
// destroyed without having been initialized.
GameScreenWindowController::~GameScreenWindowController() {
  Dispose();
  lifetime_.End();
}

void GameScreenWindowController::DoInitialize() {
  if (wired_) return;
  GameScreenWindowView& view = WindowView();
  view.OnViewButtonClick.Add(this, &GameScreenWindowController::ButtonClickInvoke);
  economyController_.MoneyUpdated.Add(this, &GameScreenWindowController::OnMoneyUpdate);
  economyController_.EconomyTick.Add(this, &GameScreenWindowController::UpdateHudIncome);
  gameController_.BlockPlaced().Add(this, &GameScreenWindowController::OnBlockPlaced);
  gameController_.StartLoading.Add(this, &GameScreenWindowController::PauseUI);
  gameController_.FinishLoading.Add(this, &GameScreenWindowController::RebuildUI);
  view.OnLocationClick.Add(this, &GameScreenWindowController::OnLocationClick);
  signals_ = {
      signalBus_.Subscribe<foundation::OnTapButtonTutorial>(this, &GameScreenWindowController::StartTapButtonTutorial),
      signalBus_.Subscribe<foundation::OnTapScreenTutorial>(this, &GameScreenWindowController::StartScreenTutorial),
      signalBus_.Subscribe<foundation::OnHoldButtonTutorial>(this,
                                                             &GameScreenWindowController::StartHoldButtonTutorial),
  };
  wired_ = true;
  UpdateHudIncome();
}

void GameScreenWindowController::DoDispose() {
  if (!wired_) return;
  if (GameScreenWindowView* view = WindowViewIfAlive()) {
    view->OnViewButtonClick.Remove(this, &GameScreenWindowController::ButtonClickInvoke);
    view->OnLocationClick.Remove(this, &GameScreenWindowController::OnLocationClick);
    // These two are attached by the hint starters, so this matters when the screen goes away in
    // the middle of a hint; otherwise the code relies on Remove accepting a handler that was not
    // added.
    view->ClickButtonTutorialFinished.Remove(this, &GameScreenWindowController::SetButtonTutorialFinished);
    view->HoldButtonTutorialFinished.Remove(this, &GameScreenWindowController::SetHoldButtonTutorialFinished);
  }
  economyController_.MoneyUpdated.Remove(this, &GameScreenWindowController::OnMoneyUpdate);
  economyController_.EconomyTick.Remove(this, &GameScreenWindowController::UpdateHudIncome);
  gameController_.BlockPlaced().Remove(this, &GameScreenWindowController::OnBlockPlaced);
  gameController_.StartLoading.Remove(this, &GameScreenWindowController::PauseUI);
  gameController_.FinishLoading.Remove(this, &GameScreenWindowController::RebuildUI);
  for (platform::di::SignalToken token : signals_) signalBus_.TryUnsubscribe(token);
  signals_.clear();
  StopCountingScreenTaps();
  lifetime_.End();
  wired_ = false;
}

void GameScreenWindowController::OnLocationClick() { locationController_.OpenLocation(); }

// The routine is detached, so code after Start must not assume that it has finished. Binding it to
// lifetime_ keeps it from going on with the view once the controller is disposed.
void GameScreenWindowController::Start(Task<void> routine) { routine.BindTo(lifetime_.Ref()).Forget(); }

// The level is checked first because CurrentModelProgress returns a reference and cannot say that
// there is no model. UpdateButtonsStates writes its tracking flags through the returned pointer.
gameplay::CurrentLevelBlockProgress* GameScreenWindowController::Progress(const std::string& id) {
  if (!dataController_.CurrentLevel()) return nullptr;
  return dataController_.CurrentModelProgress().GetBlockProgressData(id);
}

// ---- the list

Task<std::optional<GameScreenWindowController::LevelBlocks>> GameScreenWindowController::GetLevelBlocks() {
  // No level or no template gives nullopt, which differs from an empty list: nullopt makes the
  // callers leave the row as it is, while an empty list goes on and empties it.
  gameplay::LevelData* level = dataController_.CurrentLevel();
  if (!level) co_return std::nullopt;
  auto load = level->GetModelView();
  gameplay::ModelView* model = co_await load;
  if (!model) co_return std::nullopt;
  co_return model->BlockDatas();
}

Task<std::optional<std::vector<std::string>>> GameScreenWindowController::GetIdList() {
  return dataController_.GetCurrentModelIdList();
}

void GameScreenWindowController::RebuildUI() {
  isLevelLoading = false;
  Start(SetupData());
}

void GameScreenWindowController::PauseUI() {
  isLevelLoading = true;
  // The set is keyed by type ids, which another model may use again; its missing types would then
  // go unreported.
  reportedStages_.clear();
}

Task<void> GameScreenWindowController::SetupData() {
  if (isLevelLoading) co_return;
  auto idList = GetIdList();
  const auto ids = co_await idList;
  if (!ids) co_return;
  auto levelBlocks = GetLevelBlocks();
  const auto blocks = co_await levelBlocks;
  if (!blocks) co_return;
  // An empty list is logged but does not stop the routine: SetupButtons must still run with zero
  // types, or the previous model's buttons would stay.
  if (blocks->empty())
    platform::log::Warning("Play screen: model \"{}\" has no block types",
                           dataController_.PlayerData().lastLevelId.value_or(""));
  // The buttons get their ids in SetupButtons, and the setters used by the refresh find a button
  // by its id, so a refresh that came first would miss them.
  Start(SetupButtons());
  Start(UpdateAllUiData());
}

Task<void> GameScreenWindowController::SetupButtons() {
  auto levelBlocks = GetLevelBlocks();
  const auto blocks = co_await levelBlocks;
  if (!blocks || !dataController_.CurrentLevel()) co_return;
  WindowView().SetupButtonsData(*blocks, dataController_.CurrentModelProgress());
}

Task<void> GameScreenWindowController::UpdateAllUiData() {
  auto idList = GetIdList();
  const auto ids = co_await idList;
  if (!ids) co_return;
  for (const std::string& id : *ids) {
    Start(UpdateButtonCostText(id));
    // A rebuild is not a placement, hence false: a type already finished on loading is shown as
    // finished without a step report.
    Start(UpdateButtonsStates(false));
    if (const gameplay::CurrentLevelBlockProgress* progress = Progress(id))
      UpdateCountInfo(id, progress->GetBlockIndexes());
  }
  UpdateHudIncome();
}

// The id is taken by value because the routine may outlive the caller's string, such as one in
// UpdateAllUiData's list. The block types are awaited for the wait alone, so that the cost is read
// once the model is there.
Task<void> GameScreenWindowController::UpdateButtonCostText(std::string id) {
  auto levelBlocks = GetLevelBlocks();
  co_await levelBlocks;
  WindowView().UpdateCost(id, economyController_.GetCost(id));
}

void GameScreenWindowController::UpdateCountInfo(const std::string& id, const BlockIndexes& block) {
  WindowView().SetButtonsCountInfo(id, block.currentBlockIndex, block.allBlockCount);
}

Task<void> GameScreenWindowController::UpdateButtonsStates(bool isInGame) {
  if (isLevelLoading) co_return;
  auto levelBlocks = GetLevelBlocks();
  const auto blocks = co_await levelBlocks;
  if (!blocks) co_return;
  GameScreenWindowView& view = WindowView();
  auto unlock = [&](const std::string& id, gameplay::CurrentLevelBlockProgress& progress) {
    if (progress.isUnlockStageTrack) return;
    progress.isUnlockStageTrack = true;
    gameAnalytics_.TrackUnlockItem(id);
  };
  // Compares addresses, not ids: a required type outside this model's template does not count,
  // even if its id matches a saved record.
  auto inModel = [&](const gameplay::OneTypeBlockView* type) {
    return std::find(blocks->begin(), blocks->end(), type) != blocks->end();
  };
  for (std::size_t i = 0; i < blocks->size(); ++i) {
    const gameplay::OneTypeBlockView* block = (*blocks)[i];
    gameplay::CurrentLevelBlockProgress* progress = block ? Progress(block->id) : nullptr;
    if (!progress) continue;  // logged when the list was built
    const std::string& id = block->id;
    const BlockIndexes& own = progress->GetBlockIndexes();
    if (block->requiredDataList.empty()) {
      unlock(id, *progress);
      view.SetRequiredButtonState(id, false);
    } else {
      // Finds the stage that applies now. A break means that this stage has decided the lock;
      // going on means that it has not, and the next one is asked.
      for (const gameplay::RequiredData& stage : block->requiredDataList) {
        const gameplay::OneTypeBlockView* required = stage.requiredBlock;
        if (!required) continue;
        const gameplay::CurrentLevelBlockProgress* requiredProgress = Progress(required->id);
        if (!requiredProgress || !inModel(required)) {
          if (reportedStages_.insert(id + "/" + required->id).second)
            platform::log::Warning("Play screen: \"{}\" needs \"{}\", which the model does not have", id, required->id);
          continue;
        }
        const BlockIndexes& other = requiredProgress->GetBlockIndexes();
        // The cap keeps a stage reachable: 10 required of a type with 6 details, 4 of them placed,
        // gives min(10, 6) - 4 = 2 missing. Without it, 4 would still be missing once that type is
        // complete.
        const int missing = std::min(stage.RequiredCount, other.allBlockCount) - other.currentBlockIndex;
        if (missing > 0) {
          view.UpdateButtonData(*required, id, missing);
          view.SetRequiredButtonState(id, true);
          break;
        }
        unlock(id, *progress);
        // The allowance is compared with the type's whole placed count: with 5 available and 3
        // placed, 2 are left and the button opens. With 5 placed nothing is left, and the next
        // stage's requirement is looked at.
        if (stage.TotalAvailableBlocksCount - own.currentBlockIndex > 0) {
          view.SetRequiredButtonState(id, false);
          break;
        }
      }
    }
    view.SetIsButtonFinished(id, own.IsFinished());
    // The flag prevents a repeated report. The number follows the template, not the row, so the
    // third type is step 3 even after others have sunk behind it.
    if (isInGame && own.IsFinished() && !progress->isFinishStageTrack) {
      progress->isFinishStageTrack = true;
      gameAnalytics_.TrackStepComplete(id, static_cast<int>(i) + 1);
    }
  }
  Start(UpdateButtonsOrder());
}

Task<void> GameScreenWindowController::UpdateButtonsOrder() {
  auto levelBlocks = GetLevelBlocks();
  const auto blocks = co_await levelBlocks;
  if (!blocks) co_return;
  // Two lists filled in template order keep the sort stable: with A and C finished out of A, B, C,
  // D the row becomes B, D, A, C. A type without progress counts as unfinished.
  std::vector<std::string> unfinished;
  std::vector<std::string> finished;
  for (const gameplay::OneTypeBlockView* block : *blocks) {
    if (!block) continue;
    const gameplay::CurrentLevelBlockProgress* progress = Progress(block->id);
    (progress && progress->GetBlockIndexes().IsFinished() ? finished : unfinished).push_back(block->id);
  }
  unfinished.insert(unfinished.end(), finished.begin(), finished.end());
  WindowView().UpdateButtonsOrder(unfinished);
}

void GameScreenWindowController::OnMoneyUpdate(double currentCoins) {
  if (isLevelLoading || !dataController_.CurrentLevel()) return;
  gameplay::ModelProgressData* inProgress = dataController_.InProgressModel();
  // Compares the addresses of the two progress records, so a shown model that is not the one in
  // progress keeps its buttons as they are.
  if (!inProgress || inProgress != &dataController_.CurrentModelProgress()) return;
  Start(UpdateButtonsInteractable(currentCoins));
}

Task<void> GameScreenWindowController::UpdateButtonsInteractable(double currentCoins) {
  if (isLevelLoading) co_return;
  auto levelBlocks = GetLevelBlocks();
  const auto blocks = co_await levelBlocks;
  if (!blocks) co_return;
  for (const gameplay::OneTypeBlockView* block : *blocks) {
    const gameplay::CurrentLevelBlockProgress* progress = block ? Progress(block->id) : nullptr;
    if (!progress) continue;
    const BlockIndexes& indexes = progress->GetBlockIndexes();
    if (indexes.currentBlockIndex >= indexes.allBlockCount) continue;
    // With a cost of 50, 50 coins leave the button off and 51 turn it on.
    WindowView().SetButtonInteractable(block->id, currentCoins > economyController_.GetCost(block->id));
  }
}

// The indexes sent with the event are ignored; the count is read from the saved progress, as in a
// full refresh. Whether a button can be afforded is left to OnMoneyUpdate.
void GameScreenWindowController::OnBlockPlaced(std::string id, BlockIndexes) {
  Start(UpdateButtonsStates(true));
  Start(UpdateButtonCostText(id));
  if (const gameplay::CurrentLevelBlockProgress* progress = Progress(id))
    UpdateCountInfo(id, progress->GetBlockIndexes());
  UpdateHudIncome();
}

void GameScreenWindowController::ButtonClickInvoke(std::string id) {
  const gameplay::CurrentLevelBlockProgress* progress = Progress(id);
  if (!progress) {
    platform::log::Warning("Play screen: a request for \"{}\", which has no saved progress, is dropped", id);
    return;
  }
  if (progress->GetBlockIndexes().IsFinished()) return;
  signalBus_.Fire(foundation::OnButtonViewClickSignal{id});
}

void GameScreenWindowController::UpdateHudIncome() {
  hudController_.UpdateIncome(economyController_.IdleIncome(), economyController_.CurrentIdleMultiplier(),
                              economyController_.CurrentIdleMultiplierTimer());
}

// ---- hints

void GameScreenWindowController::StartTapButtonTutorial(const foundation::OnTapButtonTutorial& signal) {
  // The same signal type carries both the order and the answer, so the Finish fired below comes
  // back to this handler; the test keeps it from starting the hint again.
  if (signal.TutorialState != TutorialStateEnum::Start) return;
  GameScreenWindowView& view = WindowView();
  view.ClickButtonTutorialFinished.Remove(this, &GameScreenWindowController::SetButtonTutorialFinished);
  view.ClickButtonTutorialFinished.Add(this, &GameScreenWindowController::SetButtonTutorialFinished);
  view.EnableClickButtonTutorial();
}

void GameScreenWindowController::SetButtonTutorialFinished() {
  // Removed before the signal goes out: a listener that starts the hint again adds a new handler,
  // which a later Remove would take away.
  WindowView().ClickButtonTutorialFinished.Remove(this, &GameScreenWindowController::SetButtonTutorialFinished);
  signalBus_.Fire(foundation::OnTapButtonTutorial{TutorialStateEnum::Finish});
}

void GameScreenWindowController::StartHoldButtonTutorial(const foundation::OnHoldButtonTutorial& signal) {
  if (signal.TutorialState != TutorialStateEnum::Start) return;
  GameScreenWindowView& view = WindowView();
  view.HoldButtonTutorialFinished.Remove(this, &GameScreenWindowController::SetHoldButtonTutorialFinished);
  // Must be attached before the hint is enabled, because the view raises the event inside that
  // call when no unfinished button is left.
  view.HoldButtonTutorialFinished.Add(this, &GameScreenWindowController::SetHoldButtonTutorialFinished);
  view.EnableHoldButtonTutorial();
}

void GameScreenWindowController::SetHoldButtonTutorialFinished() {
  WindowView().HoldButtonTutorialFinished.Remove(this, &GameScreenWindowController::SetHoldButtonTutorialFinished);
  signalBus_.Fire(foundation::OnHoldButtonTutorial{TutorialStateEnum::Finish});
}

void GameScreenWindowController::StartScreenTutorial(const foundation::OnTapScreenTutorial& signal) {
  if (signal.TutorialState != TutorialStateEnum::Start || countingScreenTaps_) return;
  WindowView().EnableTapScreenTutorial();
  economyController_.Tap().Add(this, &GameScreenWindowController::IncreaseScreenTapsCountAndFinishTutorialIfRequired);
  countingScreenTaps_ = true;
}

void GameScreenWindowController::IncreaseScreenTapsCountAndFinishTutorialIfRequired(glm::vec2) {
  ++screenTapsCount;
  // Taps 1 and 2 return here and tap 3 goes on. A threshold is needed rather than an equality,
  // because a later hint counts on past 3.
  if (screenTapsCount < kScreenTapsToFinish) return;
  WindowView().DisableTapScreenTutorial();
  // Counting ends before the signal, or a listener that starts the hint again would be turned away
  // by countingScreenTaps_.
  StopCountingScreenTaps();
  signalBus_.Fire(foundation::OnTapScreenTutorial{TutorialStateEnum::Finish});
}

void GameScreenWindowController::StopCountingScreenTaps() {
  if (!countingScreenTaps_) return;
  economyController_.Tap().Remove(this,
                                  &GameScreenWindowController::IncreaseScreenTapsCountAndFinishTutorialIfRequired);
  countingScreenTaps_ = false;
}

}  // namespace game::ui
