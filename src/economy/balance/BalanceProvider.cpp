/*
 * Prices blocks by multiplying the table's cost or income by the caller's finish income, with a
 * remote coefficient for costs. The live balance id from the remote config selects both the record
 * and the coefficient set. Initialize subscribes to config updates and applies the current
 * overrides; each update then writes new parameters into the table's "balance_new" records, which
 * later calculations read. The app version decides whether "House" follows its own remote entries
 * or those of "House_new".
 */
#include "economy/balance/BalanceProvider.h"

#include <cmath>
#include <vector>

#include "config/GameRemoteConfig.h"
#include "economy/balance/AllBalanceData.h"
#include "economy/balance/BalanceIdContainer.h"
#include "economy/balance/NewBlockBalanceData.h"
#include "platform/core/Log.h"
#include "services/version/AppVersionComparerService.h"

namespace game::economy {

namespace {
constexpr std::string_view kHouse = "House";
constexpr std::string_view kHouseNew = "House_new";
}  // namespace

BalanceProvider::BalanceProvider(config::GameRemoteConfig& remoteConfig, AllBalanceData& balanceData,
                                 services::AppVersionComparerService& versionComparer)
    : remoteConfig_(remoteConfig), balanceData_(balanceData), versionComparer_(versionComparer) {}

// The handler captures `this`, so it must be removed before the provider goes; the remote config
// therefore has to outlive it. The token is unset if Initialize never ran.
BalanceProvider::~BalanceProvider() {
  if (updatedToken_) remoteConfig_.OnUpdated.Remove(updatedToken_);
}

void BalanceProvider::Initialize() {
  // A repeated call does not subscribe twice, but it does sync again.
  if (!updatedToken_)
    updatedToken_ = remoteConfig_.OnUpdated.Add([this](bool fromServer) { SyncBalanceWithRemoteConfig(fromServer); });
  // Applies the document already held; otherwise its overrides would wait for the next update.
  SyncBalanceWithRemoteConfig(false);
}

// The comparer's answer is negated: false from CompareTo counts as newer.
bool BalanceProvider::NewerThanHouseRules() const { return !versionComparer_.CompareTo(kHouseRulesVersion); }

double BalanceProvider::CalculateCost(std::string_view levelId, std::string_view blockId, int blockCount,
                                      int maxBlockCount, double finishIncome) {
  const std::string& id = remoteConfig_.currentBalanceId;
  // Stays 1 when the live id is neither of the two known ones.
  float coefficient = 1.0f;
  if (id == BalanceIdContainer::OldBalance) {
    coefficient = remoteConfig_.DetailCostCoefficientsContainer()->GetCoefficient(levelId);
  } else if (id == BalanceIdContainer::NewBalance) {
    const auto& coefficients = *remoteConfig_.NewDetailCostCoefficientsContainer();
    coefficient = coefficients.GetCoefficient(levelId);
    // Only the coefficient is looked up as "House_new". The cost below is still asked for "House",
    // since the sync writes the "House_new" overrides into that model's records.
    if (levelId == kHouse && NewerThanHouseRules()) coefficient = coefficients.GetCoefficient(kHouseNew);
  }
  // The records and coefficients were checked when they arrived (see SyncBalanceWithRemoteConfig and
  // the remote record's document checks), so the product is a sound price.
  return balanceData_.GetCost(levelId, blockId, id, blockCount, maxBlockCount) * finishIncome *
         static_cast<double>(coefficient);
}

double BalanceProvider::CalculateIncome(std::string_view levelId, std::string_view blockId, int blockCount,
                                        double finishIncome) {
  return balanceData_.GetIncome(levelId, blockId, remoteConfig_.currentBalanceId, blockCount) * finishIncome;
}

// Runs in three passes: find the records, check all values, then write. An entry without a
// matching record is logged and skipped alone, while one unusable value stops the whole document
// before anything is written.
void BalanceProvider::SyncBalanceWithRemoteConfig(bool) {
  // Hold the document: a handler may update the record while this runs.
  const std::shared_ptr<const AllNewBalanceRemote> document = remoteConfig_.NewBalanceRemote();
  const bool newer = NewerThanHouseRules();
  // The overrides that find their record; the document is applied whole or not at all.
  struct Change {
    NewBlockBalanceData* record;
    const LevelBlockBalance* block;
    const NewBalanceRemote* values;
    std::string_view levelId;
  };
  std::vector<Change> changes;
  for (const NewBalanceLevelRemote& entry : document->value) {
    std::string_view levelId = entry.LevelId;
    // For a newer app the "House" entry is skipped and "House_new" is applied to the model
    // "House". Otherwise each entry goes to the model of its own name.
    if (newer) {
      if (levelId == kHouse) continue;
      if (levelId == kHouseNew) levelId = kHouse;
    }
    LevelBalance* level = balanceData_.GetLevelBalance(levelId);
    if (!level) {
      platform::log::Error("SyncBalance Error: Level Not Found! LevelId: {}", entry.LevelId);
      continue;
    }
    for (const NewBalanceRemote& block : entry.BlockBalanceRemoteArray) {
      LevelBlockBalance* blockBalance = level->GetLevelBlockBalance(block.BlockId);
      if (!blockBalance) {
        platform::log::Error("SyncBalance Error: Block Not Found! LevelId: {}. BlockId: {}. BalanceId: {}",
                             entry.LevelId, block.BlockId, block.BalanceId);
        continue;
      }
      // The cast gives null both for a missing record and for one of another kind, so an override
      // naming "balance_old" ends in the error below.
      auto* record = dynamic_cast<NewBlockBalanceData*>(blockBalance->GetBlockBalanceData(block.BalanceId));
      if (!record) {
        platform::log::Error("SyncBalance Error: Balance Not Found! LevelId: {}. BlockId: {}. BalanceId: {}",
                             entry.LevelId, block.BlockId, block.BalanceId);
        continue;
      }
      changes.push_back(Change{record, blockBalance, &block, entry.LevelId});
    }
  }
  for (const Change& change : changes) {
    const std::string problem = OverrideProblem(*change.record, *change.block, *change.values);
    if (problem.empty()) continue;
    platform::log::Error(
        "SyncBalance Error: \"balance_new_parameters\" cannot be used (LevelId: {}. BlockId: {}: {}); the previous "
        "parameters stay",
        change.levelId, change.values->BlockId, problem);
    return;
  }
  // Written in document order, so if two entries name the same record, the later one is applied
  // last.
  for (const Change& change : changes)
    change.record->UpdateValues(change.values->a, change.values->b, change.values->incomeValue);
}

// An empty text means the values can be used. An income of 0 passes; -1, NaN and infinity do not.
std::string BalanceProvider::OverrideProblem(const NewBlockBalanceData& record, const LevelBlockBalance& block,
                                             const NewBalanceRemote& values) {
  if (!std::isfinite(values.incomeValue) || values.incomeValue < 0.0)
    return fmt::format("the income per block would be {}", values.incomeValue);
  // A cost table already built keeps its costs: the new a and b change nothing there.
  if (!record.AllCosts().empty()) return {};
  return NewBlockBalanceData::CostProblem(values.a, values.b, block.BlockCount());
}

}  // namespace game::economy
