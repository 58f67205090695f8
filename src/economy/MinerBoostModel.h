#pragma once
// The miner's upgrade offer: whether the player may upgrade the miner now, and how the upgrade is paid
// (free the first time, then in coins when they cover the price, else for a rewarded advertisement).
// Payment is the caller's (the economy controller pays, then calls BoostTapIncome).
//
// What a caller may rely on:
//   - The offer is re-decided at Initialize, after every accepted wallet change and after every miner
//     level increase: a Free or ForGold offer stays as it is (a coin offer keeps its price and is not
//     withdrawn when the coins drop); otherwise, once the saved idle income reaches the next level's
//     threshold, there is an offer: Free while IsFirstMinerBoost, else ForGold(next cost) when the coins
//     cover the cost (equal is enough), else ForAds, and a ForAds offer turns into ForGold as soon as the
//     coins cover the cost. Each new or changed offer raises TapBoostChange.
//   - No offer is made while the next threshold is not above 0 (no tunables): an upgrade for nothing
//     that changes nothing.
//   - A level increase drops the offer (TapBoostChange), then decides again.
//   - BoostTapIncome with an offer: "game_upgrade_miner" (rewarded for a ForAds offer, the price as a
//     money text), IsFirstMinerBoost = false, the miner's level up (which drops and re-decides the
//     offer), then MinerBoosted. Without an offer it does nothing.
//   - SetupFreeBoost (the tutorial) puts a Free offer in place and raises TapBoostChange.
//   - The offer and IsTutorialActive are not saved; the first-upgrade flag is.
// A Game-scene service, bound after MinerLevelModel. Main thread only.
#include <optional>

#include "economy/TapIncomeBoostData.h"
#include "foundation/ObservableProperty.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace game::common {
class BaseUserProfileModel;
}
namespace game::gameplay {
class DataController;
}
namespace game::services {
class GameAnalytics;
}

namespace game::economy {

class MinerLevelModel;

class MinerBoostModel : public platform::di::IInitializable, public platform::di::IDisposable {
 public:
  using Deps = platform::di::Deps<gameplay::DataController&, common::BaseUserProfileModel&, services::GameAnalytics&,
                                  MinerLevelModel&>;
  MinerBoostModel(gameplay::DataController& dataController, common::BaseUserProfileModel& profile,
                  services::GameAnalytics& gameAnalytics, MinerLevelModel& levelModel);
  ~MinerBoostModel() override;
  MinerBoostModel(const MinerBoostModel&) = delete;
  MinerBoostModel& operator=(const MinerBoostModel&) = delete;

  platform::Event<> MinerBoosted;
  platform::Event<> TapBoostChange;
  foundation::ObservableProperty<bool> IsTutorialActive{false};

  void Initialize() override;
  void Dispose() override;

  const std::optional<economy::TapIncomeBoostData>& TapIncomeBoostData() const { return offer_; }
  void SetTapIncomeBoostData(std::optional<economy::TapIncomeBoostData> offer) { offer_ = offer; }
  bool HasFreeBoost() const { return Has(MinerBoostState::Free); }
  bool HasBoostForAds() const { return Has(MinerBoostState::ForAds); }
  bool HasBoostForGold() const { return Has(MinerBoostState::ForGold); }

  bool IsFirstMinerBoost() const;
  void SetIsFirstMinerBoost(bool value);

  void ChangeIncomeBoosIfRequired();
  void CreateNewIncomeBoost(double coinsCount, double cost);
  void TryCreateBoostForGold(double coinsCount, double cost);
  void CreateBoostForGold(double cost);
  void SetupFreeBoost();
  void OnMinerLevelIncreased();
  void BoostTapIncome();

 private:
  bool Has(MinerBoostState state) const { return offer_ && offer_->State() == state; }

  gameplay::DataController& dataController_;
  common::BaseUserProfileModel& profile_;
  services::GameAnalytics& gameAnalytics_;
  MinerLevelModel& levelModel_;
  std::optional<economy::TapIncomeBoostData> offer_;
  bool subscribed_ = false;
};

}  // namespace game::economy
