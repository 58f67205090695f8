/*
 * Gives the player what a shop product grants and saves straight after, so a grant is part of the
 * progress being saved.
 */
#include "economy/PurchaseController.h"

#include "economy/EconomyController.h"
#include "gameplay/DataController.h"
#include "gameplay/data/PlayerData.h"

namespace game::economy {

PurchaseController::PurchaseController(gameplay::DataController& dataController, EconomyController& economyController,
                                       common::BaseUserProfileModel& userProfile)
    : dataController_(dataController), economyController_(economyController), userProfile_(userProfile) {}

void PurchaseController::AddCoins(double seconds) {
  // Income is read at the moment of purchase: at 50 coins per second, a pack of 3600 seconds pays
  // 180000.
  economyController_.UpdatePlayerMoney(economyController_.IdleIncome() * seconds);
  dataController_.SaveProgress();
}

void PurchaseController::AddIncomeMultiplier(float multiplier, int duration) {
  dataController_.PlayerData().economyData.AddNewBonusDataInOrder(multiplier, duration);
  dataController_.SaveProgress();
}

void PurchaseController::SaveProgress() { dataController_.SaveProgress(); }

}  // namespace game::economy
