/*
 * Builds the shop's products by copying the values they need out of the designer's and the remote
 * data, so neither has to outlive a product; the purchase controller is held by reference and
 * must. ProcessPurchase hands the amount worked out at construction to that controller.
 */
#include "economy/BaseProduct.h"

#include "economy/PurchaseController.h"

namespace game::economy {

BaseProduct::BaseProduct(const BaseProductLocalData& localData, PurchaseController& purchaseController)
    : purchaseController(purchaseController), name_(localData.Name()), id_(localData.Id()) {}

LocalForGemsProduct::LocalForGemsProduct(const BaseProductLocalData& localData, PurchaseController& purchaseController,
                                         const config::LocalForGemsProductRD& remoteData)
    : BaseProduct(localData, purchaseController), crystalPrice_(remoteData.CrystalPrice) {}

// The hours are cast to double before the multiplication, so a large count cannot overflow int; 2
// hours give 7200.0 s.
CoinsLocalForGemsProduct::CoinsLocalForGemsProduct(const BaseProductLocalData& localData,
                                                   PurchaseController& purchaseController,
                                                   const config::CoinsLocalForGemsProductRD& remoteData)
    : LocalForGemsProduct(localData, purchaseController, remoteData),
      hoursCount_(remoteData.HoursCount),
      timeAmount_(static_cast<double>(remoteData.HoursCount) * 3600.0) {}

void CoinsLocalForGemsProduct::ProcessPurchase() const { purchaseController.AddCoins(timeAmount_); }

// duration_ is computed from minutesCount_, which must therefore stay declared before it in the
// class. Integer division drops a partial minute: 150 s gives 2 minutes and a duration of 120 s.
IncomeMultiplierLocalForGemsProduct::IncomeMultiplierLocalForGemsProduct(
    const BaseProductLocalData& localData, PurchaseController& purchaseController,
    const config::IncomeMultiplierLocalForGemsProductRD& remoteData, int durationSeconds)
    : LocalForGemsProduct(localData, purchaseController, remoteData),
      multiplier_(remoteData.Multiplier),
      minutesCount_(durationSeconds / 60),
      duration_(minutesCount_ * 60),
      isRewarded(remoteData.IsRewarded) {}

void IncomeMultiplierLocalForGemsProduct::ProcessPurchase() const {
  purchaseController.AddIncomeMultiplier(static_cast<float>(multiplier_), duration_);
}

}  // namespace game::economy
