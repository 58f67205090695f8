#pragma once
// The run-time economy: idle income into "coins" once a second, the queued income bonuses counted down
// in frame time, the offline income of an absence, block prices and purchases in coins, purchases in
// rubies, the miner's upgrade payment and the idle-income report every 15 s. The facade through which
// the play screen, the popups, the wheel, the shop and the location screen reach the money rules. It
// keeps no state of its own in the save: income, bonus queue and last-online time live in
// PlayerData.economyData, the amounts in the wallet.
//
// What a caller may rely on:
//   - Tick (after Initialize), in this order: (1) frame time gathers in float; on reaching 1 s it
//     restarts from 0 (the excess is dropped) and IdleIncome is credited and EconomyTick raised, at most
//     once a frame; (2) every 15 s of frame time "game_increase_currency" ("model_income", the coins
//     idle income credited since the last report as a money text); (3) the front bonus of the queue
//     sets the multiplier and loses the frame time (clamped at 0); at 0.01 s left (single precision) or
//     less it ends: multiplier 1, the entry removed, the next one starts a frame later. So a credit uses
//     the multiplier of the previous frame.
//   - Bonuses with a multiplier or time that is negative or not a number are dropped (logged) before
//     they run or pay.
//   - OfflineIncome pays each absence once. An absence is pending from the start of the process and
//     from each focus loss (which stores the time); the first read pays it and renews lastOnlineTime,
//     later reads answer 0 until the next absence. The seconds since lastOnlineTime are clamped to
//     [0, "offline_max_seconds"] (a cap below 0 or not finite counts as 0; a last-online time in the
//     future, or one without a time zone, pays 0) and paid at the saved idle income, each queued bonus
//     applying to as much of the absence as it has left and losing that time (used-up ones are removed).
//   - TryPurchaseBlock pays only when the cost is strictly below the coins (equal is refused);
//     TryBuyForRuby when the price is at most the rubies, else NotEnoughCrystals and then the fail
//     action. A refused payment changes nothing.
//   - TapIncome is exactly what a scene tap credits: the miner's tap income, x5 while the front bonus's
//     multiplier is within 0.1 of 5.
//   - BoostTapIncome pays the current offer's price from "coins" and upgrades the miner only when the
//     wallet accepts; Free and advertisement offers cost 0.
//   - MoneyUpdated(coins) follows every accepted wallet change; TryActivateOfflinePopup is raised at the
//     end of Initialize and at every regain of focus. Tap and TapBoostChange are the miner's events.
//   - Dispose stores the last-online time and recomputes the idle income.
//   - No amount it hands to the wallet is NaN or infinite.
// A Game-scene service, bound after MinerLevelModel and before Miner. Main thread only.
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/TapIncomeBoostData.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace game::common {
class BaseUserProfileModel;
}
namespace game::config {
class GameRemoteConfig;
}
namespace game::frame {
class MonoEventsBroadcaster;
}
namespace game::gameplay {
class DataController;
class EconomyData;
class OneTypeBlockView;
}  // namespace game::gameplay
namespace game::services {
class GameAnalytics;
}

namespace game::economy {

class BalanceProvider;
class Miner;
class MinerBoostModel;

class EconomyController : public platform::di::IInitializable,
                          public platform::di::ITickable,
                          public platform::di::IDisposable {
 public:
  // A bonus ends once this little is left of it (the single-precision 0.01).
  static constexpr double kBonusEndSeconds = static_cast<double>(0.01f);

  using Action = std::function<void()>;
  using Deps = platform::di::Deps<gameplay::DataController&, BalanceProvider&, frame::MonoEventsBroadcaster&,
                                  common::BaseUserProfileModel&, config::GameRemoteConfig&, services::GameAnalytics&,
                                  Miner&, MinerBoostModel&>;
  EconomyController(gameplay::DataController& dataController, BalanceProvider& balanceProvider,
                    frame::MonoEventsBroadcaster& broadcaster, common::BaseUserProfileModel& profile,
                    config::GameRemoteConfig& remoteConfig, services::GameAnalytics& gameAnalytics, Miner& miner,
                    MinerBoostModel& boostModel);
  ~EconomyController() override;
  EconomyController(const EconomyController&) = delete;
  EconomyController& operator=(const EconomyController&) = delete;

  platform::Event<> NotEnoughCrystals;
  platform::Event<double> MoneyUpdated;
  platform::Event<> TryActivateOfflinePopup;
  platform::Event<> EconomyTick;
  // The miner's events, passed through.
  platform::Event<glm::vec2>& Tap();
  platform::Event<>& TapBoostChange();

  void Initialize() override;
  void Tick() override;
  void Dispose() override;

  // ---- values
  double IdleIncome() const;
  double OfflineIncome();
  double CurrentIdleMultiplier() const { return currentIncomeMultiplier; }
  platform::core::TimeSpan CurrentIdleMultiplierTimer() const { return currentIncomeTimer; }
  double CurrentMoneyCount() const;
  double TapIncome() const;
  float TapProgressBarFilling() const;
  const std::optional<economy::TapIncomeBoostData>& TapIncomeBoostData() const;

  // ---- blocks
  void TryPurchaseBlock(const std::string& id, const Action& successAction, const Action& failAction);
  double GetCost(const std::string& id);
  int GetCurrentIndex(const std::string& id);
  int GetMaxIndex(const std::string& id);
  double GetCostForMany(const gameplay::OneTypeBlockView& blockView, const std::vector<int>& indexes);
  void UpdateBlocksIncome();

  // ---- wallet
  void UpdatePlayerMoney(double delta);
  void UpdateRubyCount(double delta);
  void TryBuyForRuby(double cost, const Action& successAction, const Action& failAction);
  void AddOfflineMoney();

  // ---- miner
  void MineGold(glm::vec2 position);
  void BoostTapIncome();

  void TrackIncreaseCurrencyModel();

 private:
  void OnApplicationFocus(bool hasFocus);
  void OnWalletUpdated();
  gameplay::EconomyData& Economy() const;
  // Drops queued bonuses that cannot be run (logged).
  void DropUnusableBonuses();
  // Seconds since lastOnlineTime, clamped to [0, the cap]; 0 when it cannot be measured.
  double SecondsAway() const;
  // The factor on a tap: 5 while the front bonus is a five-fold one.
  double TapBonusFactor() const;

  gameplay::DataController& dataController_;
  BalanceProvider& balanceProvider_;
  frame::MonoEventsBroadcaster& broadcaster_;
  common::BaseUserProfileModel& profile_;
  config::GameRemoteConfig& remoteConfig_;
  services::GameAnalytics& gameAnalytics_;
  Miner& miner_;
  MinerBoostModel& boostModel_;

  float tickTime = 1.0f;
  float currentTime = 0.0f;
  float trackIncreaseCurrencyTimer = 15.0f;
  float currentIncreaseCurrencyTime = 0.0f;
  double increasedCurrency = 0.0;
  bool isGameStarted = false;
  double currentIncomeMultiplier = 1.0;
  platform::core::TimeSpan currentIncomeTimer;
  bool subscribed_ = false;
};

}  // namespace game::economy
