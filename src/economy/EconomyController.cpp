/*
 * Moves coins and rubies through the profile's wallet and reports each wallet change back out as
 * MoneyUpdated. Tick pays idle income while the game runs and OfflineIncome pays for an absence;
 * both use up the same saved bonus queue from its front, so a second of bonus time is spent in one
 * or the other. Tick does nothing until Initialize has run. Losing focus stores the time and marks
 * an absence, which stays owed until OfflineIncome is called. Taps and tap upgrades are passed to
 * the miner and its boost model, with payment taken here first.
 */
#include "economy/EconomyController.h"

#include <algorithm>
#include <cmath>

#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "common/CustomCurrencies.h"
#include "config/GameRemoteConfig.h"
#include "economy/Miner.h"
#include "economy/MinerBoostModel.h"
#include "economy/balance/BalanceProvider.h"
#include "foundation/DoubleExtension.h"
#include "frame/MonoEventsBroadcaster.h"
#include "gameplay/DataController.h"
#include "gameplay/OneTypeBlockView.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/GameAnalyticsTypes.h"

namespace game::economy {

namespace {

using foundation::DoubleExtension;
using platform::core::DateTime;
using platform::core::DateTimeKind;
using platform::core::TimeSpan;

// The finiteness tests also reject NaN. Zero passes in both fields: a multiplier of 0 pays
// nothing, and a time of 0 ends the bonus as soon as it is processed at the front.
bool Usable(const gameplay::IncomeBonusData& bonus) {
  return std::isfinite(bonus.multiplier) && bonus.multiplier >= 0 && std::isfinite(bonus.expireTime) &&
         bonus.expireTime >= 0;
}

}  // namespace

EconomyController::EconomyController(gameplay::DataController& dataController, BalanceProvider& balanceProvider,
                                     frame::MonoEventsBroadcaster& broadcaster, common::BaseUserProfileModel& profile,
                                     config::GameRemoteConfig& remoteConfig, services::GameAnalytics& gameAnalytics,
                                     Miner& miner, MinerBoostModel& boostModel)
    : dataController_(dataController),
      balanceProvider_(balanceProvider),
      broadcaster_(broadcaster),
      profile_(profile),
      remoteConfig_(remoteConfig),
      gameAnalytics_(gameAnalytics),
      miner_(miner),
      boostModel_(boostModel) {
  // The miner keeps a callback that captures this object, so the destructor has to clear it, and
  // the miner must outlive the controller.
  miner_.SetTapBonus([this] { return TapBonusFactor(); });
}

// Unsubscribes only if Dispose has not already done so. Unlike Dispose it does not store the time
// or the income.
EconomyController::~EconomyController() {
  miner_.SetTapBonus({});
  if (subscribed_) {
    broadcaster_.ApplicationFocus.Remove(this, &EconomyController::OnApplicationFocus);
    profile_.OnWalletUpdated.Remove(this, &EconomyController::OnWalletUpdated);
  }
}

platform::Event<glm::vec2>& EconomyController::Tap() { return miner_.Tap; }

platform::Event<>& EconomyController::TapBoostChange() { return boostModel_.TapBoostChange; }

gameplay::EconomyData& EconomyController::Economy() const { return dataController_.PlayerData().economyData; }

// ---- lifecycle -------------------------------------------------------------------------------------

void EconomyController::Initialize() {
  broadcaster_.ApplicationFocus.Add(this, &EconomyController::OnApplicationFocus);
  profile_.OnWalletUpdated.Add(this, &EconomyController::OnWalletUpdated);
  subscribed_ = true;
  // Bad bonuses go before the popup event, so its listeners see a queue that can be paid.
  // isGameStarted is set last, which keeps Tick idle until all of this is done.
  DropUnusableBonuses();
  TryActivateOfflinePopup.Raise();
  isGameStarted = true;
}

void EconomyController::Tick() {
  if (!isGameStarted) return;
  const float dt = platform::core::GetClock().DeltaTime();

  currentTime += dt;
  if (currentTime >= tickTime) {
    currentTime = 0.0f;
    const double income = IdleIncome();
    // One infinite or NaN amount would spoil the running total for the report, so such a credit is
    // skipped; EconomyTick is still raised.
    if (std::isfinite(income)) {
      increasedCurrency += income;
      UpdatePlayerMoney(income);
    }
    EconomyTick.Raise();
  }

  currentIncreaseCurrencyTime += dt;
  if (currentIncreaseCurrencyTime >= trackIncreaseCurrencyTimer) {
    currentIncreaseCurrencyTime = 0.0f;
    TrackIncreaseCurrencyModel();
  }

  // Repeated each frame because the queue can receive entries after Initialize, and a NaN time
  // would never compare as expired.
  DropUnusableBonuses();
  auto& queue = Economy().allIncomeBonusData.IncomeBonusDataList;
  if (queue.empty()) {
    currentIncomeMultiplier = 1.0;
    return;
  }
  gameplay::IncomeBonusData& front = queue.front();
  currentIncomeMultiplier = front.multiplier;
  // With 0.02 s left and a frame of 0.016 s, 0.004 s remain, which is under the threshold, so the
  // bonus ends in this frame. The front reference must not be used after the removal below.
  front.expireTime = std::max(0.0, front.expireTime - static_cast<double>(dt));
  currentIncomeTimer = TimeSpan::FromSeconds(front.expireTime);
  if (front.expireTime <= kBonusEndSeconds) {
    currentIncomeMultiplier = 1.0;
    Economy().RemoveExpiredBonusData();
  }
}

// Clearing subscribed_ keeps the destructor, or a second Dispose, from removing the handlers
// again. The tap callback stays with the miner until destruction.
void EconomyController::Dispose() {
  if (subscribed_) {
    broadcaster_.ApplicationFocus.Remove(this, &EconomyController::OnApplicationFocus);
    profile_.OnWalletUpdated.Remove(this, &EconomyController::OnWalletUpdated);
    subscribed_ = false;
  }
  dataController_.UpdateTime();
  dataController_.UpdateIncome();
}

// Regaining focus pays nothing by itself; it only raises the popup event, and the money is worked
// out when OfflineIncome is called.
void EconomyController::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) {
    TryActivateOfflinePopup.Raise();
    return;
  }
  // The time the game was last seen running, and an absence owed from here on.
  dataController_.UpdateTime();
  dataController_.SetAbsencePending(true);
}

// Sends the coin balance whichever currency changed, so listeners may receive the same amount
// twice in a row.
void EconomyController::OnWalletUpdated() { MoneyUpdated.Raise(CurrentMoneyCount()); }

// Erasing invalidates the iterator and returns the next one, so the loop advances it itself only
// past kept entries. The log line reads the entry and must come before the erase.
void EconomyController::DropUnusableBonuses() {
  auto& queue = Economy().allIncomeBonusData.IncomeBonusDataList;
  for (auto it = queue.begin(); it != queue.end();) {
    if (Usable(*it)) {
      ++it;
      continue;
    }
    platform::log::Error("Income bonus x{} with {} s left cannot run; dropped", it->multiplier, it->expireTime);
    it = queue.erase(it);
  }
}

// ---- values ----------------------------------------------------------------------------------------

double EconomyController::IdleIncome() const { return Economy().totalIdleIncome * currentIncomeMultiplier; }

// Both times have to be in UTC before they are subtracted, hence the conversion of a local one.
// With a cap of 7200, an absence of 10000 s counts as 7200 and a clock set back counts as 0.
double EconomyController::SecondsAway() const {
  const DateTime last = Economy().lastOnlineTime;
  if (last.Kind() == DateTimeKind::Unspecified) {
    platform::log::Warning("The last-online time {} has no time zone; the absence pays nothing", last.ToIso8601());
    return 0.0;
  }
  const DateTime lastUtc = last.Kind() == DateTimeKind::Local ? last.ToUniversalTime() : last;
  const double seconds = (platform::core::GetClock().UtcNow() - lastUtc).TotalSeconds();
  double cap = remoteConfig_.maxOfflineSecCount;
  // Keeps the upper bound of the clamp a real number that is not below the lower bound.
  if (!std::isfinite(cap) || cap < 0) cap = 0.0;
  return DoubleExtension::Clamp(seconds, 0.0, cap);
}

double EconomyController::OfflineIncome() {
  if (!dataController_.IsAbsencePending()) return 0.0;
  DropUnusableBonuses();
  // The absence must be measured before UpdateTime, which moves the time it is measured from. The
  // pending flag is cleared before the sum is known, so an absence whose result is not finite is
  // used up as well.
  double seconds = SecondsAway();
  dataController_.UpdateTime();
  dataController_.SetAbsencePending(false);

  // Takes the saved income rather than IdleIncome, which already contains the running multiplier
  // and would apply the front bonus twice.
  const double base = Economy().totalIdleIncome;
  auto& queue = Economy().allIncomeBonusData.IncomeBonusDataList;
  double sum = 0.0;
  // Example: income 10, 100 s away, queue x2 for 30 s then x3 for 50 s. The bonuses pay 600 and
  // 1500 and are removed, and the last 20 s pay 200 without a bonus: 2300 in all. A bonus lasting
  // exactly as long as the remaining absence is used up and removed.
  while (seconds > 0 && !queue.empty()) {
    gameplay::IncomeBonusData& front = queue.front();
    if (seconds < front.expireTime) {
      front.expireTime -= seconds;
      sum += seconds * base * front.multiplier;
      seconds = 0.0;
      break;
    }
    sum += front.expireTime * base * front.multiplier;
    // The time is subtracted before the removal, because front refers into the queue.
    seconds -= front.expireTime;
    Economy().RemoveExpiredBonusData();
  }
  if (seconds > 0) sum += seconds * base;
  if (!std::isfinite(sum)) {
    platform::log::Error("The offline income is not a finite number (idle income {}); nothing is paid", base);
    return 0.0;
  }
  return sum;
}

double EconomyController::CurrentMoneyCount() const { return profile_.GetCurrencyCount(common::Currencies::COINS); }

// Looks at the queue itself, not at currentIncomeMultiplier, so a five-fold bonus counts from the
// moment it is at the front. The result is exactly 5 or 1: 4.95 gives 5, 4.8 gives 1, and a
// five-fold bonus further back has no effect.
double EconomyController::TapBonusFactor() const {
  const auto& queue = Economy().allIncomeBonusData.IncomeBonusDataList;
  if (!queue.empty() && std::abs(queue.front().multiplier - 5.0) < 0.1) return 5.0;
  return 1.0;
}

double EconomyController::TapIncome() const { return miner_.CreditedTapIncome(); }

float EconomyController::TapProgressBarFilling() const { return miner_.ProgressBarFilling(); }

const std::optional<economy::TapIncomeBoostData>& EconomyController::TapIncomeBoostData() const {
  return boostModel_.TapIncomeBoostData();
}

// ---- blocks ----------------------------------------------------------------------------------------

void EconomyController::TryPurchaseBlock(const std::string& id, const Action& successAction, const Action& failAction) {
  const double cost = GetCost(id);
  // The comparison runs first, so an unaffordable block never reaches the wallet. A NaN cost
  // compares false and ends in the fail action, as does a refusal by the wallet.
  if (cost < CurrentMoneyCount() && profile_.TryUpdateWallet(common::Currencies::COINS, -cost)) {
    if (successAction) successAction();
    return;
  }
  if (failAction) failAction();
}

// Prices the block at its current index. With no last level stored, an empty level id is passed
// on.
double EconomyController::GetCost(const std::string& id) {
  const std::string levelId = dataController_.PlayerData().lastLevelId.value_or("");
  return balanceProvider_.CalculateCost(levelId, id, GetCurrentIndex(id), GetMaxIndex(id), Economy().finishedIncome);
}

// An id that the current model lacks gives 0, the same value as a block at index 0; only the debug
// log tells them apart. GetMaxIndex answers in the same way.
int EconomyController::GetCurrentIndex(const std::string& id) {
  const gameplay::CurrentLevelBlockProgress* block = dataController_.CurrentModelProgress().GetBlockProgressData(id);
  if (!block) {
    platform::log::Debug("GetCurrentIndex: the current model has no block {}", id);
    return 0;
  }
  return block->GetBlockIndexes().currentBlockIndex;
}

int EconomyController::GetMaxIndex(const std::string& id) {
  const gameplay::CurrentLevelBlockProgress* block = dataController_.CurrentModelProgress().GetBlockProgressData(id);
  if (!block) {
    platform::log::Debug("GetMaxIndex: the current model has no block {}", id);
    return 0;
  }
  return block->GetBlockIndexes().allBlockCount;
}

// Adds a separate price for each listed index, so indexes 3, 4 and 5 cost the sum of three prices
// and an empty list costs 0. The level, block count and finished income are shared by all of them
// and read once.
double EconomyController::GetCostForMany(const gameplay::OneTypeBlockView& blockView, const std::vector<int>& indexes) {
  const std::string levelId = dataController_.PlayerData().lastLevelId.value_or("");
  const int maxIndex = GetMaxIndex(blockView.id);
  const double finishedIncome = Economy().finishedIncome;
  double sum = 0.0;
  for (const int index : indexes)
    sum += balanceProvider_.CalculateCost(levelId, blockView.id, index, maxIndex, finishedIncome);
  return sum;
}

void EconomyController::UpdateBlocksIncome() { dataController_.UpdateIncome(); }

// ---- wallet ----------------------------------------------------------------------------------------

void EconomyController::UpdatePlayerMoney(double delta) { profile_.TryUpdateWallet(common::Currencies::COINS, delta); }

void EconomyController::UpdateRubyCount(double delta) {
  profile_.TryUpdateWallet(common::CustomCurrencies::RUBY, delta);
}

// A price equal to the balance is accepted here, unlike in TryPurchaseBlock. NotEnoughCrystals is
// also raised when the wallet itself refuses.
void EconomyController::TryBuyForRuby(double cost, const Action& successAction, const Action& failAction) {
  if (cost <= profile_.GetCurrencyCount(common::CustomCurrencies::RUBY) &&
      profile_.TryUpdateWallet(common::CustomCurrencies::RUBY, -cost)) {
    if (successAction) successAction();
    return;
  }
  NotEnoughCrystals.Raise();
  if (failAction) failAction();
}

// A second call for the same absence adds 0, since the first one clears the pending flag.
void EconomyController::AddOfflineMoney() { UpdatePlayerMoney(OfflineIncome()); }

// ---- miner -----------------------------------------------------------------------------------------

void EconomyController::MineGold(glm::vec2 position) { miner_.Mine(position); }

void EconomyController::BoostTapIncome() {
  // The offer is copied, because paying raises wallet events whose listeners could change the
  // model's current offer before the upgrade is made.
  const std::optional<economy::TapIncomeBoostData> offer = boostModel_.TapIncomeBoostData();
  if (!offer) return;
  if (profile_.TryUpdateWallet(common::Currencies::COINS, -offer->Cost())) boostModel_.BoostTapIncome();
}

// The total restarts after each report, so no income is reported twice. A call from outside Tick
// empties the total without restarting the 15 s timer.
void EconomyController::TrackIncreaseCurrencyModel() {
  gameAnalytics_.TrackIncreaseCurrency(
      services::IncreaseCurrencyNames::ModelIncome,
      DoubleExtension::AbbreviateNumber(increasedCurrency, DoubleExtension::RoundExtensionType::None, 2));
  increasedCurrency = 0.0;
}

}  // namespace game::economy
