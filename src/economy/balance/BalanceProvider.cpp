#include "economy/balance/BalanceProvider.h"

#include <cmath>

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

BalanceProvider::~BalanceProvider() {
  if (updatedToken_) remoteConfig_.OnUpdated.Remove(updatedToken_);
}

void BalanceProvider::Initialize() {
  if (!updatedToken_)
    updatedToken_ = remoteConfig_.OnUpdated.Add([this](bool fromServer) { SyncBalanceWithRemoteConfig(fromServer); });
  SyncBalanceWithRemoteConfig(false);
}

bool BalanceProvider::NewerThanHouseRules() const { return !versionComparer_.CompareTo(kHouseRulesVersion); }

double BalanceProvider::CalculateCost(std::string_view levelId, std::string_view blockId, int blockCount,
                                      int maxBlockCount, double finishIncome) {
  const std::string& id = remoteConfig_.currentBalanceId;
  float coefficient = 1.0f;
  if (id == BalanceIdContainer::OldBalance) {
    coefficient = remoteConfig_.DetailCostCoefficientsContainer()->GetCoefficient(levelId);
  } else if (id == BalanceIdContainer::NewBalance) {
    const auto& coefficients = *remoteConfig_.NewDetailCostCoefficientsContainer();
    coefficient = coefficients.GetCoefficient(levelId);
    if (levelId == kHouse && NewerThanHouseRules()) coefficient = coefficients.GetCoefficient(kHouseNew);
  }
  const double cost = balanceData_.GetCost(levelId, blockId, id, blockCount, maxBlockCount) * finishIncome *
                      static_cast<double>(coefficient);
  // Remote parameters and coefficients are outside input: a negative or non-finite price would pay the
  // player for a purchase, so it falls back to the cost of 1.
  if (!std::isfinite(cost) || cost < 0.0) {
    platform::log::Error("Block cost of {}/{} at {} is not a valid price ({}); using 1", levelId, blockId, blockCount,
                         cost);
    return 1.0;
  }
  return cost;
}

double BalanceProvider::CalculateIncome(std::string_view levelId, std::string_view blockId, int blockCount,
                                        double finishIncome) {
  return balanceData_.GetIncome(levelId, blockId, remoteConfig_.currentBalanceId, blockCount) * finishIncome;
}

void BalanceProvider::SyncBalanceWithRemoteConfig(bool) {
  // Hold the document: a handler may update the record while this runs.
  const std::shared_ptr<const AllNewBalanceRemote> document = remoteConfig_.NewBalanceRemote();
  const bool newer = NewerThanHouseRules();
  for (const NewBalanceLevelRemote& entry : document->value) {
    std::string_view levelId = entry.LevelId;
    if (newer) {
      if (levelId == kHouse) continue;
      if (levelId == kHouseNew) levelId = kHouse;
    }
    LevelBalance* level = balanceData_.ResolveLevelBalance(levelId);
    if (!level) {
      platform::log::Error("SyncBalance Error: Level Not Found! LevelId: {}", entry.LevelId);
      continue;
    }
    for (const NewBalanceRemote& block : entry.BlockBalanceRemoteArray) {
      LevelBlockBalance* blockBalance = balanceData_.ResolveBlockBalance(*level, block.BlockId);
      if (!blockBalance) {
        platform::log::Error("SyncBalance Error: Block Not Found! LevelId: {}. BlockId: {}. BalanceId: {}",
                             entry.LevelId, block.BlockId, block.BalanceId);
        continue;
      }
      auto* record = dynamic_cast<NewBlockBalanceData*>(blockBalance->GetBlockBalanceData(block.BalanceId));
      if (!record) {
        platform::log::Error("SyncBalance Error: Balance Not Found! LevelId: {}. BlockId: {}. BalanceId: {}",
                             entry.LevelId, block.BlockId, block.BalanceId);
        continue;
      }
      record->UpdateValues(block.a, block.b, block.incomeValue);
    }
  }
}

}  // namespace game::economy
