#pragma once
// DataController: the progress service. It owns the flattened model catalogue, hands out the saved
// PlayerData, decides the current model, keeps every model's progress in step with the catalogue and
// with the model's template, sums the idle income of placed details, finishes models, opens floors and
// saves all records every 30 s.
//
// What a caller may rely on:
//   - Initialize: the catalogue list (floor by floor, each floor in order; a model's catalogue index is
//     its place there), every model's Loading re-raised as TemplateLoading, and a progress entry (its
//     initial state, no block list) for every catalogue model that has none, whatever the count of
//     entries; entries of models the catalogue no longer has are kept.
//   - The current model: the entry of PlayerData.lastLevelId; else the first InProgress entry; else the
//     last Finished entry; else none. CurrentLevel is its catalogue model, null when none (or when the
//     catalogue lacks it); CurrentModelProgress throws std::logic_error when there is no current model.
//   - SyncData(id) makes the model's block progress match its template: a missing list is built (one
//     entry per block type, in template order, nothing placed); block types the template gained are
//     appended (nothing placed while the model is InProgress, complete otherwise); every entry's count
//     becomes the template's (0 for a block type the template no longer has) and no placed count
//     exceeds it. It fails (std::runtime_error) when the model or its template is not there.
//   - Income: totalIdleIncome = finishedIncome x (1 + the table incomes of the in-progress model's
//     placed details); each finish multiplies finishedIncome by the model's table incomes at full counts.
//     Failures are logged and leave the sum at what it was before them. A sum that fails (the model has
//     no block progress, or it is not in the catalogue) or that is not a positive number leaves
//     finishedIncome as it was, logged as an error: the base is never wiped.
//   - FinishLevel: LevelFinished, the state Finished, the income base, then floors: the finished
//     model's floor opens; when all its models are finished the floor after the highest open floor
//     opens too, free (FloorUnlocked per opened model, with the floor number and "0").
//   - UnlockFloor(index, price): every Locked model of that floor becomes Unlocked (FloorUnlocked per
//     model with the price's text); an index outside the catalogue throws std::out_of_range.
//   - Tick saves every record (SaveProgress) each time 30 s of frame time have gathered. Unless an
//     absence is pending, it first renews lastOnlineTime (UpdateTime), so a process that is killed
//     without losing focus owes at most the time since its last autosave.
//   - An absence (the time since lastOnlineTime, owed as offline income) is pending from the start of
//     the process; the economy marks one at each focus loss and clears it when it pays it
//     (SetAbsencePending). UpdateTime alone never changes the flag.
//   - GetCurrentModelIdList never fails: without a current model or a loadable template it yields
//     nullopt.
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/LevelData.h"
#include "gameplay/data/PlayerData.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"
#include "platform/tasks/Task.h"

namespace game::common {
class DataContainer;
}
namespace game::economy {
class BalanceProvider;
}
namespace game::services {
class AnalyticsData;
}

namespace game::gameplay {

class FloorData;
class LocationData;
class ModelView;

class DataController : public platform::di::IInitializable, public platform::di::ITickable {
 public:
  using Deps = platform::di::Deps<common::DataContainer&, gameplay::LocationData&, economy::BalanceProvider&>;
  static constexpr float autoSaveTime = 30.0f;

  DataController(common::DataContainer& dataContainer, gameplay::LocationData& locationData,
                 economy::BalanceProvider& balanceProvider);
  ~DataController() override;
  DataController(const DataController&) = delete;
  DataController& operator=(const DataController&) = delete;

  void Initialize() override;
  void Tick() override;

  // ---- accessors
  gameplay::PlayerData& PlayerData();
  services::AnalyticsData& AnalyticsData();
  gameplay::LocationData& LocationData() const { return locationData_; }
  LevelData* CurrentLevel();
  ModelProgressData& CurrentModelProgress();
  ModelProgressData* InProgressModel();
  // Every catalogue model in catalogue order (built by Initialize).
  const std::vector<LevelData*>& AllLevels() const { return allLevels_; }

  // ---- queries
  LevelData* GetLevelModel(std::string_view id) const;
  ModelProgressData* FindModelProgress(std::string_view id);
  // Placed over all details of the model; 0 for a model without block progress.
  float GetCurrentProgress(std::string_view id);
  int CurrentFloorIndex();
  platform::tasks::Task<std::optional<std::vector<std::string>>> GetCurrentModelIdList();

  // ---- commands
  platform::tasks::Task<void> SyncData(std::string id);
  void IncreaseLevel();
  void SaveProgress();
  void FinishLevel();
  void UnlockFloor(int index, double price);
  void UpdateIncome();
  void UpdateTime();
  bool IsAbsencePending() const { return absencePending_; }
  void SetAbsencePending(bool pending) { absencePending_ = pending; }
  void ClearTemplateReferences();
  platform::tasks::Task<void> PreloadTemplate(std::string id);
  void ResetData();

  platform::Event<int, std::string> FloorUnlocked;
  platform::Event<std::string, float> TemplateLoading;
  platform::Event<> LevelFinished;

 private:
  struct Current {
    ModelProgressData* progress = nullptr;
    LevelData* level = nullptr;
  };
  Current FindCurrent();
  double GetIncome(const LevelData& model, bool inProgress);
  // Locked models of the floor become Unlocked, each announced with floorNumber and costText.
  void OpenFloor(const FloorData& floor, int floorNumber, const std::string& costText);
  platform::tasks::Task<void> Sync(std::string id);
  // Block progress made to match the template (the steps of SyncData after the loads).
  void Repair(const std::string& id, ModelProgressData& progress, const ModelView& view);
  static std::optional<std::vector<std::string>> BlockIds(const LevelData* level, const ModelView* view);

  common::DataContainer& dataContainer_;
  gameplay::LocationData& locationData_;
  economy::BalanceProvider& balanceProvider_;
  gameplay::PlayerData* playerData_ = nullptr;
  services::AnalyticsData* analyticsData_ = nullptr;
  std::vector<LevelData*> allLevels_;
  std::vector<std::pair<LevelData*, platform::EventToken>> loadingTokens_;
  float currentSaveTime_ = 0.0f;
  bool absencePending_ = true;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::gameplay
