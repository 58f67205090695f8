#pragma once
// The location screen's controller: at start-up it shows the screen or loads the current model at
// once, it handles taps on models by their state, sells floors for rubies and plays its part of the
// choose-model tutorial step.
//
// What a caller may rely on:
//   - Initialize: the view's taps handled; StartTutorial listens to OnChooseModelTutorial; the floors
//     are made (one per catalogue floor, floor 0 the lowest) and show the catalogue's initial states;
//     the tutorial chain is started (TutorialController::TryStartChooseModelTutorial); then the start-up
//     runs (not awaited): on the first start or with no current model (also one the catalogue no longer
//     has) the screen opens, else the current model is loaded (GameController::StartLevel, launch);
//     either way OnStartLoadingFinished is fired once, after the load. A load that fails is logged, the
//     screen opens and the signal still goes out, so loading never hangs.
//   - A tap on a model (ignored while a tap is being carried out, except that an Unlocked model ends
//     the choose-model step first):
//       InProgress, Finished  the loading box, the model loaded, the box closed, the screen closed;
//       Locked                "Unlock the floor";
//       Unlocked              "Finish the current model" while another model is InProgress; else the
//                             loading box, the model loaded, it becomes InProgress, isFirstStart false,
//                             the box closed, the screen closed.
//     A load that fails is logged, the box closes and the screen stays, drawn again from the saved
//     states (the choice may have changed them), ready for the next tap.
//   - A floor's unlock button (ignored while loading): only a floor of the catalogue with a valid price
//     (FloorPrice.h) can be bought; with at least that many rubies they are taken, the floor's Locked
//     models become Unlocked (DataController::UnlockFloor), "game_decrease_currency" floor_unlock with
//     the price as a money text, and the floors are drawn again; with fewer, the economy raises
//     NotEnoughCrystals and nothing changes.
//   - The choose-model step: on OnChooseModelTutorial only the first model of floor 0 stays selectable
//     (it Unlocked, the other models of floor 0 Locked; Locked and Unlocked models only) and no unlock
//     panel shows; a tap on an Unlocked model then ends the step: floor 0's other models Unlocked again,
//     StartTutorial stops listening, OnChooseModelTutorial Finish is fired. When the first model was
//     already started (InProgress or Finished), or floor 0 has none, the step ends at once.
//   - Price labels are written again on every GameRemoteConfig update.
//   - OpenLocation (the play screen's location button, the shop): the floors from the saved progress,
//     the screen shown, the game scene's effects stopped. CloseLocation hides it and ends isLoading.
//   - Dispose removes the controller's handlers and drops its pending work.
// A Ui-scene service. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "gameplay/data/ModelState.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"
#include "platform/tasks/Task.h"

namespace game::common {
class BaseUserProfileModel;
}
namespace game::config {
class GameRemoteConfig;
}
namespace game::economy {
class EconomyController;
}
namespace game::services {
class GameAnalytics;
}

namespace game::gameplay {

class DataController;
class FloorData;
class FloorFactory;
class FloorView;
class GameController;
class LocationData;
class LocationModel;
class LocationView;
class TutorialController;

class LocationController : public platform::di::IInitializable, public platform::di::IDisposable {
 public:
  static constexpr const char* kUnlockTheFloor = "Unlock the floor";
  static constexpr const char* kFinishTheCurrentModel = "Finish the current model";

  using Deps =
      platform::di::Deps<LocationView&, LocationModel&, DataController&, economy::EconomyController&, GameController&,
                         config::GameRemoteConfig&, common::BaseUserProfileModel&, platform::di::SignalBus&,
                         TutorialController&, FloorFactory&, services::GameAnalytics&>;
  LocationController(LocationView& locationView, LocationModel& locationModel, DataController& dataController,
                     economy::EconomyController& economyController, GameController& gameController,
                     config::GameRemoteConfig& remoteConfig, common::BaseUserProfileModel& profile,
                     platform::di::SignalBus& signalBus, TutorialController& tutorialController,
                     FloorFactory& floorFactory, services::GameAnalytics& gameAnalytics);
  ~LocationController() override;
  LocationController(const LocationController&) = delete;
  LocationController& operator=(const LocationController&) = delete;

  void Initialize() override;
  void Dispose() override;

  void OpenLocation();
  void CloseLocation();

  // The view's handlers.
  void OnModelClickCheck(std::string id);
  void OnUnlockFloorClick(FloorView* floor);
  void OnCloseClick();

  // The choose-model tutorial step.
  void StartTutorial();
  void FinishTutorial();

  void SetModelsState(ModelState state, const std::vector<std::string>& modelsIds);
  void UpdateLocationData();

  bool IsLoading() const { return isLoading; }
  // The start-up (showing the screen or loading the current model) has fired OnStartLoadingFinished.
  bool StartupDone() const { return startupDone_; }

  // Derived from the catalogue and the progress.
  const FloorData* TutorialFloor() const;
  std::string TutorialModelId() const;
  std::vector<std::string> ModelsOnTutorialFloorWithoutTutorialModel() const;
  bool IsCloseButtonInteractable();

 private:
  void SetupFloors();
  platform::tasks::Task<void> StartLoading();
  platform::tasks::Task<void> RunModelClick(std::string id);
  platform::tasks::Task<void> OnUnlockClick(std::string id);
  platform::tasks::Task<void> OnInProgressClick(std::string id);
  platform::tasks::Task<bool> StartLevelTask(std::string id);
  void OnLockedClick();
  void OnRemoteConfigUpdated(bool fromServer);
  const std::vector<double>& FloorPrices() const;

  LocationView& locationView;
  [[maybe_unused]] LocationModel& locationModel;
  DataController& dataController;
  economy::EconomyController& economyController;
  GameController& gameController;
  config::GameRemoteConfig& remoteConfig;
  [[maybe_unused]] common::BaseUserProfileModel& profile;  // the wallet is reached through the economy
  platform::di::SignalBus& signalBus;
  TutorialController& tutorialController;
  FloorFactory& floorFactory;
  services::GameAnalytics& gameAnalytics;

  bool isLoading = false;
  bool startupDone_ = false;
  bool initialized_ = false;
  bool tutorialActive_ = false;  // only the first model may be chosen
  platform::di::SignalToken tutorialToken_;
  platform::EventToken modelClickToken_, unlockClickToken_, closeClickToken_, remoteToken_;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::gameplay
