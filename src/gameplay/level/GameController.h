#pragma once
// The level flow: one model at a time in the Game scene. It starts a model (its template loaded, the
// instance made, the details the player owns shown), sells and places the next detail of a block type
// for every OnButtonViewClickSignal, reports the build fraction, finishes the model at 100 %, merges
// complete ranges of details every few seconds, and raises the events the play screen, the quests, the
// level-up progress, the tutorial and the advertisements hang on.
//
// What a caller may rely on:
//   - A click (OnButtonViewClickSignal) buys only while a model is shown, its block type is in the
//     model and that type has a detail left: otherwise nothing is paid (logged). The economy takes the
//     cost (only when it is below the coins; else "NotEnoughMoney!" at debug level), then, in this
//     order: the next detail flies in (BlockPlacingController), a light haptic tick, the camera focuses
//     on it, the type's BlockIndexes advance, "game_upgrade_item" (on every 30th detail of a type and
//     on its last, with the cost of up to five indexes from the new count down to the one after a
//     multiple of 5), BlockPlaced(id, the advanced indexes), the idle income is recomputed, the progress
//     check (below), the frame-rate report, and the next merge pass is due.
//   - The progress check raises UpdateLevelProgress(build fraction) and, at 1 or more on a model not yet
//     Finished, finishes it: confetti for 10 s, "game_complete_level", DataController::FinishLevel
//     (state Finished, floors), the miner told, ModelFinished. A failure there is logged as an error.
//   - "game_fps_track" each time the fraction has grown by 10 points since the last report, one mark
//     (a tenth) per purchase: fps (the frame rate, floored, within int range), the number of block
//     types, those reported complete, and the new mark rounded to a tenth. Marks and fractions are
//     single precision.
//   - StartLevel(id, isLaunch), in this order: StartLoading; the confetti stops; the shown model is
//     removed and every loaded template released; the block progress is synchronised with the template
//     (DataController::SyncData); id becomes the current model; the template loads and the instance is
//     made; 100 ms later memory is freed, the income recomputed, every owned detail shown at its place
//     without fly-in (flagged static; the camera ends on the last one) and complete ranges merged; the
//     progress check (200 ms later when isLaunch); FinishLoading; 100 ms later, on the first start of
//     that model only: PlayerData.level + 1, FirstLevelStart, "game_start_level". FinishLoading never
//     comes within the call (a start takes at least 100 ms). A failure ends the task with it (the old
//     model is gone by then). Saved block types the model does not have are skipped (logged).
//   - IsModelShown: a model is shown with the details the player owns, from FinishLoading until the next
//     StartLoading (false before the first start, and after a start that failed).
//   - Tick: a merge pass runs on the first frame at which 5 s of frame time have gathered since the
//     previous pass and a detail was bought since then.
//   - Tasks and the subscription end with the service (Dispose): nothing runs on it afterwards.
// A Game-scene service, bound under IBlockPlacedSource too. Main thread only.
#include <string>
#include <vector>

#include "foundation/Signals.h"
#include "gameplay/IBlockPlacedSource.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"

namespace game::economy {
class EconomyController;
class MinerLevelModel;
}  // namespace game::economy
namespace game::foundation {
class FPSProvider;
}
namespace game::services {
class GameAnalytics;
class TapticController;
}  // namespace game::services

namespace game::gameplay {

class BlockPlacingController;
class CameraController;
class DataController;
class DetailCreationFabric;
class GameView;
class LightController;
class ModelProgressData;
class ModelView;
class OneTypeBlockView;

class GameController : public platform::di::IInitializable,
                       public platform::di::ITickable,
                       public platform::di::IDisposable,
                       public IBlockPlacedSource {
 public:
  using Interfaces = platform::di::List<IBlockPlacedSource>;
  using Deps = platform::di::Deps<DataController&, DetailCreationFabric&, BlockPlacingController&,
                                  platform::di::SignalBus&, economy::EconomyController&, CameraController&,
                                  services::TapticController&, services::GameAnalytics&, LightController&, GameView&,
                                  foundation::FPSProvider&, economy::MinerLevelModel&>;
  GameController(DataController& dataController, DetailCreationFabric& detailCreationFabric,
                 BlockPlacingController& blockPlacingController, platform::di::SignalBus& signalBus,
                 economy::EconomyController& economyController, CameraController& cameraController,
                 services::TapticController& tapticController, services::GameAnalytics& gameAnalytics,
                 LightController& lightController, GameView& gameView, foundation::FPSProvider& fpsProvider,
                 economy::MinerLevelModel& minerLevelModel);
  ~GameController() override;
  GameController(const GameController&) = delete;
  GameController& operator=(const GameController&) = delete;

  BlockPlacedEvent& BlockPlaced() override { return blockPlaced_; }
  platform::Event<float> UpdateLevelProgress;
  platform::Event<> FirstLevelStart;
  platform::Event<> ModelFinished;
  platform::Event<> StartLoading;
  platform::Event<> FinishLoading;

  void Initialize() override;
  void Tick() override;
  void Dispose() override;

  platform::tasks::Task<void> StartLevel(std::string newLevelId, bool isLaunch);
  void StopAllVisualEffects();
  bool IsModelShown() const { return modelShown_; }

  static constexpr float optimizeTime = 5.0f;
  static constexpr int kUpgradeReportEvery = 30;
  static constexpr float kConfettiSeconds = 10.0f;

 private:
  platform::tasks::Task<void> RunStartLevel(std::string newLevelId, bool isLaunch);
  void TryPurchaseBlock(const foundation::OnButtonViewClickSignal& signal);
  // The shown model's type `id` when it has a detail left to buy; null (logged) otherwise.
  OneTypeBlockView* BuyableBlock(const std::string& id);
  void PlaceBlock(const std::string& id);
  void Place(const std::string& id, int index, bool isNeedOffset);
  void LoadProgress();
  void OptimizeAll();
  void CheckOptimization(const std::string& id, const BlockIndexes& blockIndexes);
  void CheckLevelProgress(bool isLaunch);
  platform::tasks::Task<void> DelayedLevelProgress();
  void RunLevelProgress();
  void FinishLevel();
  void TrackStartLevel();
  void TrackUpgradeItem(const std::string& id, const BlockIndexes& blockIndexes);
  static std::vector<int> GetIndexesForAnalytics(int currentIndex);
  void TryFpsTrack();
  void DeleteLevelAndClearReference();
  ModelProgressData& CurrentModelProgress();
  std::string LastLevelId();

  DataController& dataController;
  DetailCreationFabric& detailCreationFabric;
  BlockPlacingController& blockPlacingController;
  platform::di::SignalBus& signalBus;
  economy::EconomyController& economyController;
  CameraController& cameraController;
  services::TapticController& tapticController;
  services::GameAnalytics& gameAnalytics;
  [[maybe_unused]] LightController& lightController;  // held for the sky; nothing calls it
  GameView& gameView;
  foundation::FPSProvider& fpsProvider;
  economy::MinerLevelModel& minerLevelModel;

  BlockPlacedEvent blockPlaced_;
  platform::engine::Ref<ModelView> modelView;
  bool isNeedOptimize = false;
  bool modelShown_ = false;
  float currentTime = 0.0f;
  platform::di::SignalToken clickToken_;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::gameplay
