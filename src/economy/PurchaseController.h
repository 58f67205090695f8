#pragma once
// The grants of the shop, called by the products' ProcessPurchase; each saves every record at once.
//
// What a caller may rely on:
//   - AddCoins(seconds): credits IdleIncome x seconds to "coins" (so a pack bought under a running x5
//     bonus pays five times as much), then saves.
//   - AddIncomeMultiplier(multiplier, duration): appends {multiplier, duration seconds} to the back of
//     the saved bonus queue (IncomeBonusAdded is raised); it runs once the bonuses before it have run
//     out. Then saves.
//   - SaveProgress: the progress service's SaveProgress.
// Holds no state. A Game-scene service (ShopInstaller). Main thread only.
#include "platform/di/Deps.h"

namespace game::common {
class BaseUserProfileModel;
}
namespace game::gameplay {
class DataController;
}

namespace game::economy {

class EconomyController;

class PurchaseController {
 public:
  using Deps = platform::di::Deps<gameplay::DataController&, EconomyController&, common::BaseUserProfileModel&>;
  PurchaseController(gameplay::DataController& dataController, EconomyController& economyController,
                     common::BaseUserProfileModel& userProfile);

  void AddCoins(double seconds);
  void AddIncomeMultiplier(float multiplier, int duration);
  void SaveProgress();

 private:
  gameplay::DataController& dataController_;
  EconomyController& economyController_;
  [[maybe_unused]] common::BaseUserProfileModel& userProfile_;
};

}  // namespace game::economy
