/*
 * Answers taps, price updates and the tutorial signal by changing saved model records or price
 * labels, then has the view draw the floors from them. A model tap runs as a coroutine tied to
 * lifetime_, and isLoading, shared by the tap handlers, keeps a second load, a purchase or a close
 * from starting meanwhile. Loads go through GameController and purchases through the economy,
 * whose callback unlocks the floor. Initialize must run first, since it attaches the handlers and
 * makes the floors; Dispose detaches the handlers.
 */
#include "gameplay/location/LocationController.h"

#include <algorithm>
#include <exception>

#include "config/GameRemoteConfig.h"
#include "economy/EconomyController.h"
#include "foundation/DoubleExtension.h"
#include "foundation/Signals.h"
#include "gameplay/DataController.h"
#include "gameplay/LocationData.h"
#include "gameplay/level/GameController.h"
#include "gameplay/location/FloorFactory.h"
#include "gameplay/location/FloorPrice.h"
#include "gameplay/location/FloorView.h"
#include "gameplay/location/LocationView.h"
#include "gameplay/tutorial/TutorialController.h"
#include "platform/core/Log.h"
#include "platform/tasks/Cancellation.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/GameAnalyticsTypes.h"

// Sections: lifecycle · screen · start-up · model taps · floors · the choose-model step · derived values

namespace game::gameplay {

namespace log = platform::log;

LocationController::LocationController(LocationView& locationView, LocationModel& locationModel,
                                       DataController& dataController, economy::EconomyController& economyController,
                                       GameController& gameController, config::GameRemoteConfig& remoteConfig,
                                       common::BaseUserProfileModel& profile, platform::di::SignalBus& signalBus,
                                       TutorialController& tutorialController, FloorFactory& floorFactory,
                                       services::GameAnalytics& gameAnalytics)
    : locationView(locationView),
      locationModel(locationModel),
      dataController(dataController),
      economyController(economyController),
      gameController(gameController),
      remoteConfig(remoteConfig),
      profile(profile),
      signalBus(signalBus),
      tutorialController(tutorialController),
      floorFactory(floorFactory),
      gameAnalytics(gameAnalytics) {}

// Dispose empties the tokens as it goes, so running it here after an earlier call removes no
// handler twice.
LocationController::~LocationController() { Dispose(); }

// ---- lifecycle

void LocationController::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  modelClickToken_ = locationView.ModelButtonClick.Add(this, &LocationController::OnModelClickCheck);
  unlockClickToken_ = locationView.UnlockFloorClick.Add(this, &LocationController::OnUnlockFloorClick);
  closeClickToken_ = locationView.CloseClick.Add(this, &LocationController::OnCloseClick);
  // Subscribed before TryStartChooseModelTutorial below, so that a signal fired during that call
  // already reaches StartTutorial; the floors are made in between because StartTutorial redraws
  // them.
  tutorialToken_ = signalBus.Subscribe<foundation::OnChooseModelTutorial>(this, &LocationController::StartTutorial);
  remoteToken_ = remoteConfig.OnUpdated.Add(this, &LocationController::OnRemoteConfigUpdated);
  SetupFloors();
  tutorialController.TryStartChooseModelTutorial();
  StartLoading().BindTo(lifetime_.Ref()).Forget();
}

void LocationController::Dispose() {
  if (modelClickToken_) locationView.ModelButtonClick.Remove(modelClickToken_);
  if (unlockClickToken_) locationView.UnlockFloorClick.Remove(unlockClickToken_);
  if (closeClickToken_) locationView.CloseClick.Remove(closeClickToken_);
  if (remoteToken_) remoteConfig.OnUpdated.Remove(remoteToken_);
  modelClickToken_ = unlockClickToken_ = closeClickToken_ = remoteToken_ = {};
  if (tutorialToken_) signalBus.TryUnsubscribe(tutorialToken_);
  tutorialToken_ = {};
  lifetime_.End();
}

// ---- screen

void LocationController::OpenLocation() {
  UpdateLocationData();
  locationView.ShowLocation();
  gameController.StopAllVisualEffects();
}

void LocationController::CloseLocation() {
  locationView.HideLocation();
  isLoading = false;
}

void LocationController::UpdateLocationData() {
  locationView.UpdateFloors(dataController.PlayerData().allModelProgressData, IsCloseButtonInteractable(),
                            dataController.InProgressModel() != nullptr, dataController.CurrentFloorIndex());
  // While only the first model may be chosen, no floor offers itself for sale.
  if (tutorialActive_) locationView.DisableShopButtons();
}

void LocationController::SetupFloors() {
  // For three floors the views are made as A, B, C and reversed to C, B, A, so index 0 pairs
  // catalogue floor 0 with C, the lowest.
  std::vector<FloorView*> floors;
  const auto& catalogue = dataController.LocationData().FloorData();
  for (std::size_t i = 0; i < catalogue.size(); ++i) floors.push_back(&floorFactory.Create());
  // The parent stacks its children from the top: the view made last is the lowest, floor 0.
  std::reverse(floors.begin(), floors.end());
  locationView.SetupFloors(std::move(floors), catalogue, FloorPrices(), IsCloseButtonInteractable());
}

void LocationController::OnRemoteConfigUpdated(bool) {
  // The labels come first, so the redraw decides the unlock panels with the new prices known;
  // FloorView::SetCost alone never shows a panel.
  locationView.UpdateFloorCosts(FloorPrices());
  UpdateLocationData();
}

const std::vector<double>& LocationController::FloorPrices() const {
  // Static, because the method returns a reference and the empty list has to outlive the call.
  // With it, no floor has a price.
  static const std::vector<double> kNone;
  const auto& document = remoteConfig.FloorsUnlockCost();
  return document ? document->value : kNone;
}

// ---- start-up

platform::tasks::Task<void> LocationController::StartLoading() {
  LevelData* current = dataController.CurrentLevel();
  if (dataController.PlayerData().isFirstStart || !current) {
    OpenLocation();
  } else {
    const std::string id = current->ModelId();
    bool loaded = false;
    try {
      auto start = gameController.StartLevel(id, true);
      co_await start;
      loaded = true;
    } catch (const platform::tasks::OperationCanceledException&) {
      throw;  // the game scene went away: nothing is waiting for this start any more
    } catch (const std::exception& e) {
      log::Error("Location: the current model {} could not be loaded: {}", id, e.what());
    }
    if (!loaded) OpenLocation();
  }
  // Set before the signal, so a handler that asks StartupDone gets true. A cancelled load leaves
  // the coroutine earlier and reaches neither line.
  startupDone_ = true;
  signalBus.Fire(foundation::OnStartLoadingFinished{});
}

// ---- model taps

void LocationController::OnModelClickCheck(std::string id) {
  RunModelClick(std::move(id)).BindTo(lifetime_.Ref()).Forget();
}

// The id is taken by value because the coroutine still needs it after the caller has returned.
platform::tasks::Task<void> LocationController::RunModelClick(std::string id) {
  const ModelProgressData* record = dataController.FindModelProgress(id);
  if (!record) {
    log::Warning("Location: no saved progress of model {}", id);
    co_return;
  }
  // Copied, so the switch below goes by the state at the moment of the tap, even though
  // FinishTutorial may change records in between.
  const ModelState state = record->state;
  if (state == ModelState::Unlocked && !dataController.PlayerData().tutorialData.IsChooseModelTutorialDone)
    FinishTutorial();
  if (isLoading) co_return;
  // Set before the first wait and cleared after the switch; taps arriving in between stop at the
  // check above.
  isLoading = true;
  switch (state) {
    case ModelState::InProgress:
    case ModelState::Finished: {
      auto click = OnInProgressClick(id);
      co_await click;
      break;
    }
    case ModelState::Locked:
      OnLockedClick();
      break;
    case ModelState::Unlocked: {
      auto click = OnUnlockClick(id);
      co_await click;
      break;
    }
  }
  isLoading = false;
}

void LocationController::OnLockedClick() { locationView.ShowHelpBox(kUnlockTheFloor); }

// Serves Finished models too, and changes no record, so a finished model stays Finished when it is
// loaded again.
platform::tasks::Task<void> LocationController::OnInProgressClick(std::string id) {
  locationView.ShopLoadingBox();
  auto start = StartLevelTask(id);
  const bool loaded = co_await start;
  locationView.CloseHelpBox();
  if (loaded)
    CloseLocation();
  else
    UpdateLocationData();  // the screen stays: it shows the states as they are now
}

platform::tasks::Task<void> LocationController::OnUnlockClick(std::string id) {
  // Checked before the box and the load: with model A InProgress, a tap on Unlocked B shows the
  // message, starts nothing and leaves B Unlocked.
  if (dataController.InProgressModel()) {
    locationView.ShowHelpBox(kFinishTheCurrentModel);
    co_return;
  }
  locationView.ShopLoadingBox();
  auto start = StartLevelTask(id);
  const bool loaded = co_await start;
  if (loaded) {
    // The state changes only after a successful load, so a failure leaves the model Unlocked and
    // open to another try. The record is looked up after the wait rather than held across it.
    if (ModelProgressData* record = dataController.FindModelProgress(id)) record->state = ModelState::InProgress;
  }
  locationView.CloseHelpBox();
  if (!loaded) {
    UpdateLocationData();
    co_return;
  }
  PlayerData& player = dataController.PlayerData();
  if (player.isFirstStart) player.isFirstStart = false;
  CloseLocation();
}

// Turns a failed load into false, so the callers can close the box and carry on. Cancellation
// passes through, and the callers' steps after their wait do not run.
platform::tasks::Task<bool> LocationController::StartLevelTask(std::string id) {
  try {
    auto start = gameController.StartLevel(id, false);
    co_await start;
    co_return true;
  } catch (const platform::tasks::OperationCanceledException&) {
    throw;
  } catch (const std::exception& e) {
    log::Error("Location: model {} could not be started: {}", id, e.what());
  }
  co_return false;
}

// ---- floors

void LocationController::OnUnlockFloorClick(FloorView* floor) {
  if (isLoading) return;
  const int index = locationView.GetFloorIndex(floor);
  const auto& catalogue = dataController.LocationData().FloorData();
  if (index < 0 || static_cast<std::size_t>(index) >= catalogue.size()) {
    log::Warning("Location: the unlocked floor is not a floor of the catalogue ({})", index);
    return;
  }
  // Looked up at the tap rather than taken from the label, so the charge follows the current list.
  // A price of 0 passes.
  const std::optional<double> price = FloorPrice(FloorPrices(), index);
  if (!price) {
    log::Warning("Location: floor {} has no price and cannot be bought", index);
    return;
  }
  // The callback holds copies of index and cost, so the floor unlocked and the amount reported
  // match the charge even if new prices arrive before it runs. The redraw comes after UnlockFloor
  // to show the new states.
  economyController.TryBuyForRuby(*price,
                                  [this, index, cost = *price] {
                                    dataController.UnlockFloor(index, cost);
                                    gameAnalytics.TrackGameDecreaseCurrency(
                                        services::DecreaseCurrencyItemNames::floor_unlock,
                                        foundation::DoubleExtension::AbbreviateNumber(
                                            cost, foundation::DoubleExtension::RoundExtensionType::None, 2));
                                    UpdateLocationData();
                                  },
                                  {});
}

void LocationController::OnCloseClick() {
  // Closing during a load would also clear isLoading and let another tap start beside it.
  if (isLoading) return;
  CloseLocation();
}

// ---- the choose-model step

void LocationController::StartTutorial() {
  const std::string first = TutorialModelId();
  const ModelProgressData* record = first.empty() ? nullptr : dataController.FindModelProgress(first);
  // Nothing to choose, or the first model was started already: the step is over at once, and no
  // progress is overwritten.
  if (!record || record->state == ModelState::InProgress || record->state == ModelState::Finished) {
    FinishTutorial();
    return;
  }
  // With A Locked, B Unlocked and C InProgress on floor 0, these two calls make A Unlocked and B
  // Locked, while C stays InProgress.
  SetModelsState(ModelState::Unlocked, {first});
  SetModelsState(ModelState::Locked, ModelsOnTutorialFloorWithoutTutorialModel());
  // Raised before the redraw, which reads it to keep the unlock panels away.
  tutorialActive_ = true;
  UpdateLocationData();
  locationView.DisableShopButtons();
}

void LocationController::FinishTutorial() {
  // Gives back the models that StartTutorial locked; the first model is not in this list and keeps
  // its state.
  SetModelsState(ModelState::Unlocked, ModelsOnTutorialFloorWithoutTutorialModel());
  tutorialActive_ = false;
  // Must come before the Fire below: StartTutorial listens to the same signal type and does not
  // look at TutorialState, so Finish would start the step again or, with the first model already
  // started, call FinishTutorial without end.
  if (tutorialToken_) signalBus.TryUnsubscribe(tutorialToken_);
  tutorialToken_ = {};
  foundation::OnChooseModelTutorial finish;
  finish.TutorialState = foundation::TutorialStateEnum::Finish;
  signalBus.Fire(finish);
}

void LocationController::SetModelsState(ModelState state, const std::vector<std::string>& modelsIds) {
  // Walks the records rather than the ids, so an id without a record has no effect and no record
  // is created.
  for (ModelProgressData& record : dataController.PlayerData().allModelProgressData) {
    if (record.state != ModelState::Locked && record.state != ModelState::Unlocked) continue;  // started ones stay
    if (std::find(modelsIds.begin(), modelsIds.end(), record.modelId) != modelsIds.end()) record.state = state;
  }
}

// ---- derived values

const FloorData* LocationController::TutorialFloor() const {
  const auto& floors = dataController.LocationData().FloorData();
  return floors.empty() ? nullptr : &floors.front();
}

std::string LocationController::TutorialModelId() const {
  const FloorData* floor = TutorialFloor();
  // The first entry may be null as well as absent; both give an empty id, on which StartTutorial
  // ends the step.
  if (!floor || floor->LevelDatas().empty() || !floor->LevelDatas().front()) return {};
  return floor->LevelDatas().front()->ModelId();
}

std::vector<std::string> LocationController::ModelsOnTutorialFloorWithoutTutorialModel() const {
  std::vector<std::string> ids;
  const FloorData* floor = TutorialFloor();
  if (!floor) return ids;
  // Starts at 1 because entry 0 is the tutorial model: for A, B, C the result is B, C. Null
  // entries are left out.
  for (std::size_t i = 1; i < floor->LevelDatas().size(); ++i)
    if (const auto& level = floor->LevelDatas()[i]) ids.push_back(level->ModelId());
  return ids;
}

// Without a current level there is nothing to go back to.
bool LocationController::IsCloseButtonInteractable() { return dataController.CurrentLevel() != nullptr; }

}  // namespace game::gameplay
