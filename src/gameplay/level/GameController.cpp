/*
 * Takes one model from loading to completion. StartLevel's coroutine drops the old instance,
 * awaits the new one and replays the saved counts through Place; a click passes through
 * TryPurchaseBlock, BuyableBlock and the economy to PlaceBlock, which ends in the same Place. Both
 * paths share the model's progress record, where currentBlockIndex is at once the number of
 * details placed and the index of the next one. A purchase only marks merging as due, and Tick
 * does it later. Clicks arrive only after Initialize.
 */
#include "gameplay/level/GameController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "economy/EconomyController.h"
#include "economy/MinerLevelModel.h"
#include "foundation/DoubleExtension.h"
#include "foundation/FPSProvider.h"
#include "gameplay/DataController.h"
#include "gameplay/DetailCreationFabric.h"
#include "gameplay/DetailView.h"
#include "gameplay/LevelData.h"
#include "gameplay/ModelView.h"
#include "gameplay/OneTypeBlockView.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/data/ModelProgressData.h"
#include "gameplay/level/BlockPlacingController.h"
#include "gameplay/view/GameView.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Delay.h"
#include "services/analytics/GameAnalytics.h"
#include "services/haptics/TapticController.h"

namespace game::gameplay {

namespace log = platform::log;
using foundation::DoubleExtension;
using platform::engine::GameObject;

GameController::GameController(DataController& dataController_, DetailCreationFabric& detailCreationFabric_,
                               BlockPlacingController& blockPlacingController_, platform::di::SignalBus& signalBus_,
                               economy::EconomyController& economyController_, CameraController& cameraController_,
                               services::TapticController& tapticController_, services::GameAnalytics& gameAnalytics_,
                               LightController& lightController_, GameView& gameView_,
                               foundation::FPSProvider& fpsProvider_, economy::MinerLevelModel& minerLevelModel_)
    : dataController(dataController_),
      detailCreationFabric(detailCreationFabric_),
      blockPlacingController(blockPlacingController_),
      signalBus(signalBus_),
      economyController(economyController_),
      cameraController(cameraController_),
      tapticController(tapticController_),
      gameAnalytics(gameAnalytics_),
      lightController(lightController_),
      gameView(gameView_),
      fpsProvider(fpsProvider_),
      minerLevelModel(minerLevelModel_) {}

GameController::~GameController() { Dispose(); }

// ---- lifecycle

void GameController::Initialize() {
  if (!clickToken_)
    clickToken_ = signalBus.Subscribe<foundation::OnButtonViewClickSignal>(this, &GameController::TryPurchaseBlock);
}

// Runs from the destructor too, so it must bear a second call: the token is cleared after
// unsubscribing, and a later run skips that step.
void GameController::Dispose() {
  if (clickToken_) signalBus.TryUnsubscribe(clickToken_);
  clickToken_ = {};
  lifetime_.End();
}

void GameController::Tick() {
  currentTime += platform::core::GetClock().DeltaTime();
  // The time keeps gathering while no merge is due. After a pass, a purchase 3 s later waits until
  // 5 s have gathered, while one 12 s later is merged on the next Tick.
  if (currentTime >= optimizeTime && isNeedOptimize) {
    isNeedOptimize = false;
    currentTime = 0.0f;
    OptimizeAll();
  }
}

ModelProgressData& GameController::CurrentModelProgress() { return dataController.CurrentModelProgress(); }

std::string GameController::LastLevelId() { return dataController.PlayerData().lastLevelId.value_or(""); }

// ---- starting a model

platform::tasks::Task<void> GameController::StartLevel(std::string newLevelId, bool isLaunch) {
  // Bound to lifetime_, because the coroutine uses members after each wait and must not resume
  // once Dispose has ended the service.
  return RunStartLevel(std::move(newLevelId), isLaunch).BindTo(lifetime_.Ref());
}

// The id is taken by value since it is read after the first co_await, when a caller's string could
// be gone. The order matters: the instance must exist before LoadProgress can show details on it,
// and the details must be counted before the progress check.
platform::tasks::Task<void> GameController::RunStartLevel(std::string newLevelId, bool isLaunch) {
  modelShown_ = false;
  StartLoading.Raise();
  gameView.StopAllEffects();
  DeleteLevelAndClearReference();
  co_await dataController.SyncData(newLevelId);
  dataController.PlayerData().lastLevelId = newLevelId;
  LevelData* level = dataController.GetLevelModel(newLevelId);
  if (!level) throw std::runtime_error("StartLevel: no model " + newLevelId + " in the catalogue");
  co_await level->GetModelView();
  modelView = co_await detailCreationFabric.CreateLevel(*level);
  co_await platform::tasks::Delay(100);
  detailCreationFabric.ClearMemory();
  dataController.UpdateIncome();
  LoadProgress();
  // Without isLaunch the check runs right here, so its UpdateLevelProgress comes while
  // IsModelShown is still false; with isLaunch it comes after FinishLoading.
  CheckLevelProgress(isLaunch);
  // Set before the event, so that a FinishLoading listener asking IsModelShown gets true.
  modelShown_ = true;
  FinishLoading.Raise();
  co_await platform::tasks::Delay(100);
  TrackStartLevel();
}

void GameController::DeleteLevelAndClearReference() {
  // While modelView is null, during the waits of a start, BuyableBlock turns clicks away and
  // OptimizeAll returns at once.
  modelView = nullptr;
  detailCreationFabric.DeleteLevel();
  dataController.ClearTemplateReferences();
}

void GameController::LoadProgress() {
  ModelProgressData& progress = CurrentModelProgress();
  // Place adds one to this count for each detail, so it restarts from zero; otherwise each load
  // would add the owned details again.
  progress.currentLevelBlocksCount = 0;
  if (progress.allLevelBlockProgress) {
    for (const CurrentLevelBlockProgress& entry : *progress.allLevelBlockProgress) {
      const int placed = entry.GetBlockIndexes().currentBlockIndex;
      // An entry with nothing placed passes without an error, as no detail is lost. A saved count
      // of 12 places indexes 0 to 11.
      if (placed > 0 && !(modelView && modelView->FindBlock(entry.Id()))) {
        log::Error("LoadProgress: the shown model has no block type {}; its {} saved details are skipped", entry.Id(),
                   placed);
        continue;
      }
      for (int i = 0; i < placed; ++i) Place(entry.Id(), i, false);
    }
  }
  OptimizeAll();
}

void GameController::TrackStartLevel() {
  ModelProgressData& progress = CurrentModelProgress();
  if (progress.isStartLevelTrack) return;
  // The flag lives in the model's progress and is set before the event and the report, so a later
  // start of the same model returns above.
  progress.isStartLevelTrack = true;
  dataController.IncreaseLevel();
  FirstLevelStart.Raise();
  gameAnalytics.TrackStartLevel();
}

void GameController::StopAllVisualEffects() { gameView.StopAllEffects(); }

// ---- buying a detail

OneTypeBlockView* GameController::BuyableBlock(const std::string& id) {
  ModelView* view = modelView.Get();
  if (!view) {
    log::Debug("TryPurchaseBlock: no model is shown; {} is not bought", id);
    return nullptr;
  }
  OneTypeBlockView* block = view->FindBlock(id);
  const CurrentLevelBlockProgress* entry = block ? CurrentModelProgress().GetBlockProgressData(id) : nullptr;
  if (!block || !entry) {
    log::Error("TryPurchaseBlock: the shown model has no block type {}", id);
    return nullptr;
  }
  // The index of the next detail equals the number placed: with 40 details, 39 still allows a
  // purchase and 40 means the type is complete. Checking here, ahead of the economy, keeps a
  // complete type from costing coins.
  const int index = entry->GetBlockIndexes().currentBlockIndex;
  if (index < 0 || index >= static_cast<int>(block->Details().size())) {
    log::Error("Out Of Range Block Index: {}. Index: {}", id, index);
    return nullptr;
  }
  return block;
}

void GameController::TryPurchaseBlock(const foundation::OnButtonViewClickSignal& signal) {
  const std::string id = signal.Id;
  if (!BuyableBlock(id)) return;
  // The purchase callback holds id by reference, so it may run only within this call; a purchase
  // completed later would need its own copy.
  economyController.TryPurchaseBlock(
      id, [this, &id] { PlaceBlock(id); }, [] { log::Debug("NotEnoughMoney!"); });
}

// Relies on BuyableBlock having found the progress entry, which is dereferenced here unchecked.
// Place needs the old index and everything after it the advanced one: with 29 placed, index 29
// flies in, the count becomes 30, and TrackUpgradeItem reports on 30.
void GameController::PlaceBlock(const std::string& id) {
  BlockIndexes& indexes = CurrentModelProgress().GetBlockProgressData(id)->GetBlockIndexes();
  Place(id, indexes.currentBlockIndex, true);
  indexes.currentBlockIndex += 1;
  TrackUpgradeItem(id, indexes);
  blockPlaced_.Raise(id, indexes);
  economyController.UpdateBlocksIncome();
  CheckLevelProgress(false);
  TryFpsTrack();
  isNeedOptimize = true;
}

// Shared by purchases and loading; isNeedOffset tells them apart. With it the detail flies in,
// with haptics and a camera focus; without it the detail appears in place at once.
void GameController::Place(const std::string& id, int index, bool isNeedOffset) {
  CurrentModelProgress().currentLevelBlocksCount += 1;
  OneTypeBlockView* block = modelView ? modelView->FindBlock(id) : nullptr;
  if (!block) {
    log::Error("Place: the shown model has no block type {}", id);
    return;
  }
  const auto& details = block->Details();
  if (index < 0 || index >= static_cast<int>(details.size()) || !details[static_cast<std::size_t>(index)]) {
    log::Error("Out Of Range Block Index: {}. Index: {}", id, index);
    return;
  }
  GameObject& detail = details[static_cast<std::size_t>(index)]->GetGameObject();
  detail.SetActive(true);
  // Read before PlayAnimation, which starts the detail above its place; this position is where it
  // has to land and where the camera looks.
  const glm::vec3 position = detail.GetTransform().Position();
  if (isNeedOffset) {
    blockPlacingController.PlayAnimation(detail, position);
    tapticController.DiscreteVibrate(services::DiscreteTapticType::Light);
    cameraController.MoveCameraTo(position, true);
  } else {
    // A restored detail never moves, so it is flagged static here; a bought one gets the flag from
    // BlockPlacingController when it lands.
    detail.SetStatic(true);
    for (platform::engine::Transform* child : detail.GetTransform().Children()) child->GetGameObject().SetStatic(true);
    cameraController.MoveCameraTo(position, false);
  }
  detail.SetActive(true);
}

// ---- merging complete ranges

void GameController::OptimizeAll() {
  if (!modelView) return;
  ModelProgressData& progress = CurrentModelProgress();
  if (!progress.allLevelBlockProgress) return;
  for (const CurrentLevelBlockProgress& entry : *progress.allLevelBlockProgress)
    CheckOptimization(entry.Id(), entry.GetBlockIndexes());
}

void GameController::CheckOptimization(const std::string& id, const BlockIndexes& blockIndexes) {
  ModelView* view = modelView.Get();
  if (!view) return;
  OneTypeBlockView* block = view->FindBlock(id);
  if (!block || !block->OptimizationDataList() || block->OptimizationDataList()->empty()) return;
  // The number of placed details is passed, not an index, so the block view can tell which ranges
  // are complete.
  block->MergeCompleteRanges(blockIndexes.currentBlockIndex);
}

// ---- progress and finishing

void GameController::CheckLevelProgress(bool isLaunch) {
  if (isLaunch) {
    DelayedLevelProgress().BindTo(lifetime_.Ref()).Forget();
    return;
  }
  RunLevelProgress();  // nothing to wait for: it runs to its end inside the purchase
}

platform::tasks::Task<void> GameController::DelayedLevelProgress() {
  co_await platform::tasks::Delay(200);
  RunLevelProgress();
}

// Called from inside a purchase as well as from the delayed task, so standard exceptions from
// listeners or from finishing are logged here and do not cut short the rest of PlaceBlock.
void GameController::RunLevelProgress() {
  try {
    const std::string id = LastLevelId();
    UpdateLevelProgress.Raise(dataController.GetCurrentProgress(id));
    // The fraction is read again after the event, so changes made by its listeners count. The
    // state test keeps a complete model from being finished and rewarded twice.
    if (dataController.GetCurrentProgress(id) >= 1.0f && CurrentModelProgress().state != ModelState::Finished)
      FinishLevel();
  } catch (const std::exception& e) {
    log::Error("{}", e.what());
  }
}

void GameController::FinishLevel() {
  gameView.PlayConfetti(kConfettiSeconds);
  gameAnalytics.TrackCompleteLevel();
  dataController.FinishLevel();
  minerLevelModel.OnLevelFinished();
  // Raised last, so listeners find the finish already recorded by the data controller and the
  // miner model.
  ModelFinished.Raise();
}

// ---- reports

std::vector<int> GameController::GetIndexesForAnalytics(int currentIndex) {
  std::vector<int> indexes{currentIndex};
  // Walks down until the next multiple of 5, which is left out: 30 gives 30, 29, 28, 27, 26, while
  // 32 gives only 32, 31.
  for (int value = currentIndex - 1; indexes.size() < 5 && value % 5 != 0; --value) indexes.push_back(value);
  return indexes;
}

void GameController::TrackUpgradeItem(const std::string& id, const BlockIndexes& blockIndexes) {
  const int n = blockIndexes.currentBlockIndex;
  OneTypeBlockView* block = modelView ? modelView->FindBlock(id) : nullptr;
  // n is the count after the purchase. A type of 45 details reports at 30 and 45; one of 60
  // reports at 30 and once at 60, though both conditions hold there.
  if (!block || (n % kUpgradeReportEvery != 0 && n != blockIndexes.allBlockCount)) return;
  const double cost = economyController.GetCostForMany(*block, GetIndexesForAnalytics(n));
  gameAnalytics.TrackUpgradeItem(DoubleExtension::AbbreviateNumber(cost, DoubleExtension::RoundExtensionType::None, 2),
                                 n, id);
}

// Compares whole percents. With the mark at 0.2 and a fraction of 0.347, 34 - 20 = 14 reports and
// moves the mark to 0.3; the next purchase sees 34 - 30 = 4 and stays quiet.
void GameController::TryFpsTrack() {
  ModelProgressData& progress = CurrentModelProgress();
  const float a = std::floor(progress.lastPercentTrack * 100.0f);
  const float p = std::floor(dataController.GetCurrentProgress(LastLevelId()) * 100.0f);
  if (!(p - a >= 10.0f)) return;  // also when a saved mark is not a number
  progress.lastPercentTrack += 0.1f;

  const float rate = std::floor(fpsProvider.FrameRate());
  constexpr float kIntMax = 2147483520.0f;  // the largest float below 2^31
  // Converting a float outside int's range is undefined, so the rate is clamped first, and NaN,
  // which clamping cannot fix, becomes 0.
  const int fps = std::isnan(rate) ? 0 : static_cast<int>(std::clamp(rate, -kIntMax, kIntMax));
  int stepsAll = 0;
  int stepsDone = 0;
  if (progress.allLevelBlockProgress) {
    stepsAll = static_cast<int>(progress.allLevelBlockProgress->size());
    for (const CurrentLevelBlockProgress& entry : *progress.allLevelBlockProgress)
      stepsDone += entry.isFinishStageTrack ? 1 : 0;
  }
  // Repeated additions of 0.1f drift off exact tenths; only the reported value is rounded, and the
  // saved mark keeps the raw sum.
  const float percent = std::round(progress.lastPercentTrack * 10.0f) / 10.0f;
  gameAnalytics.TrackFps(fps, stepsAll, stepsDone, percent);
}

}  // namespace game::gameplay
