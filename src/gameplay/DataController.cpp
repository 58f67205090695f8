/*
 * Keeps the player's building progress in step with the catalogue of models and derives the
 * current model, open floors and idle income from it. Initialize must run first: it flattens the
 * floors into allLevels_ and gives every model a progress entry, and the lookups then search those
 * two lists by id. SyncData fits a model's block counts to its template, and the income sums read
 * those counts. FinishLevel and UnlockFloor change model states and raise events, while Tick saves
 * periodically. The records are edited in place and reach the disk only through SaveProgress.
 */
#include "gameplay/DataController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/DataContainer.h"
#include "economy/balance/BalanceProvider.h"
#include "foundation/DoubleExtension.h"
#include "gameplay/LocationData.h"
#include "gameplay/ModelView.h"
#include "gameplay/OneTypeBlockView.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticsData.h"

namespace game::gameplay {

namespace {
// Shared by both ways of opening a floor, so listeners get the cost in one format.
std::string CostText(double price) {
  return foundation::DoubleExtension::AbbreviateNumber(price, foundation::DoubleExtension::RoundExtensionType::None, 2);
}
}  // namespace

DataController::DataController(common::DataContainer& dataContainer, gameplay::LocationData& locationData,
                               economy::BalanceProvider& balanceProvider)
    : dataContainer_(dataContainer), locationData_(locationData), balanceProvider_(balanceProvider) {}

// The loading handlers capture this, and the levels are shared objects that may live longer, so
// each handler is taken off its level here.
DataController::~DataController() {
  lifetime_.End();
  for (auto& [level, token] : loadingTokens_) level->Loading.Remove(token);
}

// ---- lifecycle -------------------------------------------------------------------------------------

void DataController::Initialize() {
  // Raw pointers in floor order; the location data keeps the levels alive and must outlive them.
  allLevels_.clear();
  for (const FloorData& floor : locationData_.FloorData()) {
    for (const std::shared_ptr<LevelData>& level : floor.LevelDatas()) {
      allLevels_.push_back(level.get());
      // Forwards each level's loading progress to one event, so listeners need not know the
      // individual levels. The token is kept for the destructor.
      loadingTokens_.emplace_back(level.get(), level->Loading.Add([this](std::string id, float fraction) {
        TemplateLoading.Raise(std::move(id), fraction);
      }));
    }
  }
  // Every catalogue model gets an entry, however many entries the save holds: a save written with an
  // older catalogue must not leave new models without progress.
  auto& entries = PlayerData().allModelProgressData;
  for (LevelData* level : allLevels_) {
    // The search covers entries added earlier in this loop, so an id that occurs twice in the
    // catalogue gets one entry, with the first level's initial state.
    if (FindModelProgress(level->ModelId())) continue;
    ModelProgressData& entry = entries.emplace_back();
    entry.modelId = level->ModelId();
    entry.isStartLevelTrack = false;
    entry.state = level->InitialState();
  }
}

void DataController::Tick() {
  currentSaveTime_ += platform::core::GetClock().DeltaTime();
  // The timer restarts from zero and drops the excess, so saves are at least autoSaveTime apart.
  if (currentSaveTime_ >= autoSaveTime) {
    currentSaveTime_ = 0.0f;
    // The game is running now; a pending absence keeps its start until the economy has paid it.
    if (!absencePending_) UpdateTime();
    SaveProgress();
  }
}

// ---- accessors -------------------------------------------------------------------------------------

gameplay::PlayerData& DataController::PlayerData() {
  // Fetched on first use and then cached, so all methods here edit the same record; the container
  // must keep it in place.
  if (!playerData_) playerData_ = &dataContainer_.GetData<gameplay::PlayerData>();
  return *playerData_;
}

services::AnalyticsData& DataController::AnalyticsData() {
  if (!analyticsData_) analyticsData_ = &dataContainer_.GetData<services::AnalyticsData>();
  return *analyticsData_;
}

// Picks the current model in three steps: the entry named by lastLevelId, else the first one in
// progress, else the last finished one. A lastLevelId without an entry falls through to the next
// step. Both fields stay null if nothing matches, and level alone can be null when the catalogue
// lacks the model.
DataController::Current DataController::FindCurrent() {
  auto& entries = PlayerData().allModelProgressData;
  Current current;
  if (const auto& last = PlayerData().lastLevelId) {
    for (ModelProgressData& e : entries)
      if (e.modelId == *last) {
        current.progress = &e;
        break;
      }
  }
  if (!current.progress) {
    for (ModelProgressData& e : entries)
      if (e.state == ModelState::InProgress) {
        current.progress = &e;
        break;
      }
  }
  if (current.progress) {
    current.level = GetLevelModel(current.progress->modelId);
    return current;
  }
  // Searched from the back, so with finished entries A and B in that order, B is the current one.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (it->state != ModelState::Finished) continue;
    current.progress = &*it;
    // The last catalogue model of that id. One the catalogue no longer has leaves no current model
    // to show (its entry is still the current progress).
    for (auto level = allLevels_.rbegin(); level != allLevels_.rend(); ++level)
      if ((*level)->ModelId() == it->modelId) {
        current.level = *level;
        break;
      }
    break;
  }
  return current;
}

LevelData* DataController::CurrentLevel() { return FindCurrent().level; }

// Throws when there is no current model, so callers that cannot be sure of one need FindCurrent or
// CurrentLevel.
ModelProgressData& DataController::CurrentModelProgress() {
  ModelProgressData* progress = FindCurrent().progress;
  if (!progress)
    throw std::logic_error("no current model: CurrentModelProgress is asked only while a model is current");
  return *progress;
}

// Ignores lastLevelId, so it can return a different entry than CurrentModelProgress.
ModelProgressData* DataController::InProgressModel() {
  for (ModelProgressData& e : PlayerData().allModelProgressData)
    if (e.state == ModelState::InProgress) return &e;
  return nullptr;
}

// ---- queries ---------------------------------------------------------------------------------------

LevelData* DataController::GetLevelModel(std::string_view id) const {
  for (LevelData* level : allLevels_)
    if (level->ModelId() == id) return level;
  return nullptr;
}

ModelProgressData* DataController::FindModelProgress(std::string_view id) {
  for (ModelProgressData& e : PlayerData().allModelProgressData)
    if (e.modelId == id) return &e;
  return nullptr;
}

float DataController::GetCurrentProgress(std::string_view id) {
  const ModelProgressData* progress = FindModelProgress(id);
  if (!progress) return 0.0f;
  const int all = progress->allLevelBlocksCount();
  // A model whose blocks have not been counted would divide by zero; it reports 0. Otherwise 30 of
  // 120 blocks give 0.25.
  if (all <= 0) return 0.0f;
  return static_cast<float>(progress->currentLevelBlocksCount) / static_cast<float>(all);
}

// Returns the zero-based index of the highest floor with no locked model, or 0 if there is none. A
// model without an entry does not close its floor, and a closed floor does not end the search:
// with floors open, closed, open the result is 2.
int DataController::CurrentFloorIndex() {
  int highest = 0;
  const auto& floors = locationData_.FloorData();
  for (std::size_t f = 0; f < floors.size(); ++f) {
    bool open = true;
    for (const auto& level : floors[f].LevelDatas()) {
      const ModelProgressData* entry = FindModelProgress(level->ModelId());
      if (entry && entry->state == ModelState::Locked) {
        open = false;
        break;
      }
    }
    if (open) highest = static_cast<int>(f);
  }
  return highest;
}

platform::tasks::Task<std::optional<std::vector<std::string>>> DataController::GetCurrentModelIdList() {
  LevelData* level = CurrentLevel();
  ModelView* view = nullptr;
  if (level) view = co_await level->GetModelView();
  co_return BlockIds(level, view);
}

// An empty optional means there is no model or no loaded template; an empty list means a template
// without blocks.
std::optional<std::vector<std::string>> DataController::BlockIds(const LevelData* level, const ModelView* view) {
  if (!level) return std::nullopt;
  if (!view) {
    platform::log::Debug("The template of model {} is not loaded", level->ModelId());
    return std::nullopt;
  }
  std::vector<std::string> ids;
  for (const OneTypeBlockView* block : view->BlockDatas()) ids.push_back(block->id);
  return ids;
}

// ---- commands --------------------------------------------------------------------------------------

platform::tasks::Task<void> DataController::SyncData(std::string id) {
  // Bound to the controller's lifetime, because the coroutine uses its members after waiting for a
  // template.
  return Sync(std::move(id)).BindTo(lifetime_.Ref());
}

// Creates the block list if the save has none, then repairs it against the template. An unknown id
// or a template that fails to load throws, and in both cases the block list has not been touched.
platform::tasks::Task<void> DataController::Sync(std::string id) {
  ModelProgressData* progress = FindModelProgress(id);
  LevelData* level = GetLevelModel(id);
  ModelView* view = nullptr;
  if (!progress || !level) throw std::runtime_error("SyncData: no model " + id + " in the catalogue or the save");

  // A missing list means the model was never synced, so every block type starts with its full
  // detail count and nothing placed.
  if (!progress->allLevelBlockProgress) {
    view = co_await level->GetModelView();
    if (!view) throw std::runtime_error("SyncData: the template of model " + id + " cannot be loaded");
    auto& fresh = progress->allLevelBlockProgress.emplace();
    for (const OneTypeBlockView* block : view->BlockDatas()) {
      CurrentLevelBlockProgress& entry = fresh.emplace_back();
      entry.SetId(block->id);
      entry.SetBlockIndexes({static_cast<int>(block->details.size()), 0});
    }
  }

  view = co_await level->GetModelView();
  if (!view) throw std::runtime_error("SyncData: the template of model " + id + " cannot be loaded");
  Repair(id, *progress, *view);
}

// Needs an existing block list, which Sync ensures. Missing block types are added first, so the
// count check below covers them too.
void DataController::Repair(const std::string& id, ModelProgressData& progress, const ModelView& view) {
  auto& list = *progress.allLevelBlockProgress;

  if (list.size() < view.BlockDatas().size()) {
    platform::log::Debug("Sync Non-matching level. LevelID: {}", id);
    for (const OneTypeBlockView* block : view.BlockDatas()) {
      if (progress.GetBlockProgressData(block->id)) continue;
      platform::log::Debug("Sync Non-matching block. Add block : {}", block->id);
      const int count = static_cast<int>(block->details.size());
      CurrentLevelBlockProgress& entry = list.emplace_back();
      entry.SetId(block->id);
      // A block type added to a model in progress starts unplaced; in any other state it counts as
      // fully placed. With 12 details that is 0 of 12 or 12 of 12.
      entry.SetBlockIndexes({count, progress.state == ModelState::InProgress ? 0 : count});
    }
  }

  for (CurrentLevelBlockProgress& entry : list) {
    // A block type the template no longer has counts as one without details, so nothing shows it.
    const OneTypeBlockView* block = view.FindBlock(entry.Id());
    const int count = block ? static_cast<int>(block->details.size()) : 0;
    BlockIndexes& indexes = entry.GetBlockIndexes();
    if (count != indexes.allBlockCount) {
      platform::log::Debug("Sync Details Count. Block ID: {}. Old Count: {}. New Count: {}", entry.Id(),
                           indexes.allBlockCount, count);
      indexes.allBlockCount = count;
      // The placed count may not exceed the total: 9 of 10 becomes 7 of 7 when the template
      // shrinks to 7 details, while growth to 12 gives 9 of 12.
      if (indexes.currentBlockIndex > count) indexes.currentBlockIndex = count;
    }
    // A saved count below zero cannot be a placed count.
    if (indexes.currentBlockIndex < 0) indexes.currentBlockIndex = 0;
  }
}

void DataController::IncreaseLevel() { PlayerData().level += 1; }

void DataController::SaveProgress() {
  platform::log::Debug("Autosave Progress");
  dataContainer_.Save();
}

// Sums the income over the block types listed for the current model, taking the placed counts from
// the given model's own entry. A block type missing there is logged and counts as 0 placed. It
// throws if no model is current or the current one has no block list, so both callers catch.
double DataController::GetIncome(const LevelData& model, bool inProgress) {
  // A model in progress earns on top of the finished income. For a finished one the base is 1,
  // because FinishLevel multiplies the sum into finishedIncome itself.
  const double base = inProgress ? PlayerData().economyData.finishedIncome : 1.0;
  double sum = 0.0;
  const ModelProgressData& current = CurrentModelProgress();
  if (!current.allLevelBlockProgress)
    throw std::runtime_error("GetIncome: model " + current.modelId + " has no block progress");
  const ModelProgressData* own = FindModelProgress(model.ModelId());
  for (const CurrentLevelBlockProgress& block : *current.allLevelBlockProgress) {
    const CurrentLevelBlockProgress* entry = own ? own->GetBlockProgressData(block.Id()) : nullptr;
    int n = 0;
    if (entry)
      n = entry->GetBlockIndexes().currentBlockIndex;
    else
      platform::log::Info("GetIncome: model {} has no block {}", model.ModelId(), block.Id());
    sum += balanceProvider_.CalculateIncome(model.ModelId(), block.Id(), n, base);
  }
  return sum;
}

// Total income is the finished income plus that of the model in progress, if there is one.
void DataController::UpdateIncome() {
  EconomyData& economy = PlayerData().economyData;
  double total = economy.finishedIncome;
  try {
    if (const ModelProgressData* inProgress = InProgressModel()) {
      const LevelData* model = GetLevelModel(inProgress->modelId);
      if (!model) throw std::runtime_error("UpdateIncome: no model " + inProgress->modelId + " in the catalogue");
      total += GetIncome(*model, true);
    }
  } catch (const std::exception& e) {
    platform::log::Debug("{}", e.what());
    // A failed calculation still leaves a usable total: the finished income alone.
    total = economy.finishedIncome;
  }
  economy.totalIdleIncome = total;
}

void DataController::UpdateTime() { PlayerData().economyData.lastOnlineTime = platform::core::GetClock().UtcNow(); }

// Turns the floor's locked models into unlocked ones and leaves other states alone, so a repeated
// call changes nothing. The event is raised once for each model changed, after its state is set; a
// floor without locked models raises none.
void DataController::OpenFloor(const FloorData& floor, int floorNumber, const std::string& costText) {
  for (const auto& level : floor.LevelDatas()) {
    ModelProgressData* entry = FindModelProgress(level->ModelId());
    if (!entry || entry->state != ModelState::Locked) continue;
    entry->state = ModelState::Unlocked;
    FloorUnlocked.Raise(floorNumber, costText);
  }
}

// Closes the current model, folds its income into the permanent base and opens what follows from
// it. A failed income calculation is logged and does not stop the floors from opening.
void DataController::FinishLevel() {
  // Raised before the state changes, so listeners still find the model in its previous state.
  LevelFinished.Raise();
  CurrentModelProgress().state = ModelState::Finished;

  EconomyData& economy = PlayerData().economyData;
  const std::string lastId = PlayerData().lastLevelId.value_or("");
  try {
    const LevelData* model = GetLevelModel(lastId);
    if (!model) throw std::runtime_error("FinishLevel: no model " + lastId + " in the catalogue");
    const double income = GetIncome(*model, false);
    // The base is kept in the save for good: a factor that is not a positive number would wipe it.
    if (!std::isfinite(income) || income <= 0.0)
      throw std::runtime_error(fmt::format("FinishLevel: the income of model {} sums to {}", lastId, income));
    // The factors of finished models multiply: a base of 10 and a sum of 2.5 give 25.
    economy.finishedIncome *= income;
  } catch (const std::exception& e) {
    platform::log::Error("{}; the finished-models income stays {}", e.what(), economy.finishedIncome);
  }

  const auto& floors = locationData_.FloorData();
  const FloorData* finishedFloor = nullptr;
  for (const FloorData& floor : floors) {
    for (const auto& level : floor.LevelDatas())
      if (level->ModelId() == lastId) finishedFloor = &floor;
    if (finishedFloor) break;
  }
  if (!finishedFloor) {
    platform::log::Error("FinishLevel: model {} is on no floor", lastId);
    return;
  }
  // Taken before anything is opened, so the next floor is counted from the state before this call.
  const int k = CurrentFloorIndex();
  const std::string free = CostText(0.0);
  OpenFloor(*finishedFloor, k + 1, free);
  const bool allFinished = std::all_of(finishedFloor->LevelDatas().begin(), finishedFloor->LevelDatas().end(),
                                       [&](const std::shared_ptr<LevelData>& level) {
                                         const ModelProgressData* e = FindModelProgress(level->ModelId());
                                         return e && e->state == ModelState::Finished;
                                       });
  // Floor numbers in the event start at 1: with k = 0 and at least two floors, floors[1] is opened
  // and announced as floor 2. On the last floor there is nothing further to open.
  if (allFinished && k + 1 < static_cast<int>(floors.size())) OpenFloor(floors[k + 1], k + 2, free);
}

// Takes a zero-based index and announces it one higher, so index 2 is floor 3. The price is only
// formatted for the event; no money is taken here.
void DataController::UnlockFloor(int index, double price) {
  const auto& floors = locationData_.FloorData();
  if (index < 0 || index >= static_cast<int>(floors.size()))
    throw std::out_of_range("UnlockFloor: no floor " + std::to_string(index));
  OpenFloor(floors[index], index + 1, CostText(price));
}

void DataController::ClearTemplateReferences() {
  for (LevelData* level : allLevels_) level->ClearReference();
}

// Starts the loading ahead of use and discards the view. An unknown id is logged here, whereas
// SyncData throws for it.
platform::tasks::Task<void> DataController::PreloadTemplate(std::string id) {
  LevelData* level = GetLevelModel(id);
  if (!level) {
    platform::log::Error("Level with id: {} doesn't exists!", id);
    co_return;
  }
  (void)co_await level->GetModelView();
}

// Removes the save folder from disk; the records already in memory are left as they are. A missing
// folder counts as done, and a failed deletion is only logged.
void DataController::ResetData() {
  // A save still on its way to disk would bring a file back after the folder is gone.
  dataContainer_.WaitForWrites();
  const std::filesystem::path saves = dataContainer_.SaveLocation();
  if (!platform::core::Exists(saves)) return;
  if (!platform::core::DeleteFolder(saves)) platform::log::Error("ResetData: {} cannot be deleted", saves.string());
}

}  // namespace game::gameplay
