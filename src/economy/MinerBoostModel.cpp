/*
 * Decides which miner upgrade is on offer and carries it out once paid. Wallet changes and level
 * increases both lead to the same decision routine, which compares saved income and coins with the
 * next level. Taking an offer raises the miner's level, and that event comes back here to clear
 * the old offer and look for a new one. Initialize must run first, or neither event is heard.
 */
#include "economy/MinerBoostModel.h"

#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "economy/MinerLevelModel.h"
#include "foundation/DoubleExtension.h"
#include "gameplay/DataController.h"
#include "services/analytics/GameAnalytics.h"

namespace game::economy {

MinerBoostModel::MinerBoostModel(gameplay::DataController& dataController, common::BaseUserProfileModel& profile,
                                 services::GameAnalytics& gameAnalytics, MinerLevelModel& levelModel)
    : dataController_(dataController), profile_(profile), gameAnalytics_(gameAnalytics), levelModel_(levelModel) {}

MinerBoostModel::~MinerBoostModel() { Dispose(); }

void MinerBoostModel::Initialize() {
  profile_.OnWalletUpdated.Add(this, &MinerBoostModel::ChangeIncomeBoosIfRequired);
  levelModel_.LevelIncreased.Add(this, &MinerBoostModel::OnMinerLevelIncreased);
  subscribed_ = true;
  // Saved progress may already meet the threshold, so the first decision can't wait for an event.
  ChangeIncomeBoosIfRequired();
}

void MinerBoostModel::Dispose() {
  if (!subscribed_) return;
  profile_.OnWalletUpdated.Remove(this, &MinerBoostModel::ChangeIncomeBoosIfRequired);
  levelModel_.LevelIncreased.Remove(this, &MinerBoostModel::OnMinerLevelIncreased);
  subscribed_ = false;
}

bool MinerBoostModel::IsFirstMinerBoost() const { return dataController_.PlayerData().economyData.isFirstMinerBoost; }

void MinerBoostModel::SetIsFirstMinerBoost(bool value) {
  dataController_.PlayerData().economyData.isFirstMinerBoost = value;
}

void MinerBoostModel::ChangeIncomeBoosIfRequired() {
  // Free and coin offers are settled until the level rises; past this line there is either no
  // offer or an ad offer.
  if (HasFreeBoost() || HasBoostForGold()) return;
  const MinerLevelData next = levelModel_.GetLevelData(levelModel_.RequiredIdleProfit());
  // Without a threshold there is no level to reach: an offer would upgrade for nothing, forever.
  if (!(next.RequiredIdleIncome() > 0)) return;
  const double coins = profile_.GetCurrencyCount(common::Currencies::COINS);
  // Income equal to the threshold is enough; a threshold of 100 is met at exactly 100.
  if (dataController_.PlayerData().economyData.totalIdleIncome < next.RequiredIdleIncome()) return;
  if (!offer_) {
    CreateNewIncomeBoost(coins, next.Cost());
    TapBoostChange.Raise();
    return;
  }
  // Only an ad offer gets here. While the coins fall short it stays, and no event is raised.
  if (next.Cost() <= coins) {
    CreateBoostForGold(next.Cost());
    TapBoostChange.Raise();
  }
}

void MinerBoostModel::CreateNewIncomeBoost(double coinsCount, double cost) {
  if (IsFirstMinerBoost()) {
    offer_ = economy::TapIncomeBoostData::Free();
    return;
  }
  TryCreateBoostForGold(coinsCount, cost);
  // Still empty here means the coins did not cover the cost.
  if (!offer_) offer_ = economy::TapIncomeBoostData::ForAd();
}

void MinerBoostModel::TryCreateBoostForGold(double coinsCount, double cost) {
  if (cost <= coinsCount) CreateBoostForGold(cost);
}

void MinerBoostModel::CreateBoostForGold(double cost) { offer_ = economy::TapIncomeBoostData::ForGold(cost); }

void MinerBoostModel::SetupFreeBoost() {
  offer_ = economy::TapIncomeBoostData::Free();
  TapBoostChange.Raise();
}

void MinerBoostModel::OnMinerLevelIncreased() {
  if (offer_) {
    // The old offer has to go before the new decision: a Free or coin offer left in place would
    // make ChangeIncomeBoosIfRequired return at once.
    offer_.reset();
    TapBoostChange.Raise();
  }
  ChangeIncomeBoosIfRequired();
}

void MinerBoostModel::BoostTapIncome() {
  if (!offer_) return;
  const economy::TapIncomeBoostData offer = *offer_;
  gameAnalytics_.TrackUpgradeMiner(offer.State() == MinerBoostState::ForAds,
                                   foundation::DoubleExtension::AbbreviateNumber(
                                       offer.Cost(), foundation::DoubleExtension::RoundExtensionType::None, 2));
  // This must come before IncreaseLevel, whose event re-decides the offer; with the flag still
  // set, the next upgrade would be free as well.
  SetIsFirstMinerBoost(false);
  levelModel_.IncreaseLevel();
  // Listeners run after the re-decision, so the offer they read is already the one for the
  // following level, if any.
  MinerBoosted.Raise();
}

}  // namespace game::economy
