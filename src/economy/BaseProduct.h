#pragma once
// The shop's products: BaseProduct (name and id from the designer's asset, and the purchase controller
// it grants through), LocalForGemsProduct (a ruby price from the remote document) and its two kinds:
//   CoinsLocalForGemsProduct              HoursCount hours of the current idle income, paid at once
//                                         (TimeAmount = HoursCount x 3600 seconds); never rewarded;
//   IncomeMultiplierLocalForGemsProduct   a timed multiplier of the idle income, joined to the back of
//                                         the bonus queue (MinutesCount whole minutes, Duration =
//                                         MinutesCount x 60 seconds); rewarded when the remote says so.
// A rewarded product is paid by a rewarded advertisement; it still carries its CrystalPrice, which the
// purchase does not charge. Products hold no purchase state. ProcessPurchase grants the product (the
// purchase controller saves at once); its errors pass to the caller (the shop service).
#include <string>

#include "config/ProductsRemoteData.h"
#include "economy/BaseProductLocalData.h"

namespace game::economy {

class PurchaseController;

class BaseProduct {
 public:
  BaseProduct(const BaseProductLocalData& localData, PurchaseController& purchaseController);
  virtual ~BaseProduct() = default;
  BaseProduct(const BaseProduct&) = delete;
  BaseProduct& operator=(const BaseProduct&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Id() const { return id_; }

  virtual bool IsRewarded() const = 0;
  virtual void ProcessPurchase() const = 0;

 protected:
  PurchaseController& purchaseController;

 private:
  std::string name_;
  std::string id_;
};

class LocalForGemsProduct : public BaseProduct {
 public:
  LocalForGemsProduct(const BaseProductLocalData& localData, PurchaseController& purchaseController,
                      const config::LocalForGemsProductRD& remoteData);

  double CrystalPrice() const { return crystalPrice_; }

 private:
  double crystalPrice_;
};

class CoinsLocalForGemsProduct : public LocalForGemsProduct {
 public:
  CoinsLocalForGemsProduct(const BaseProductLocalData& localData, PurchaseController& purchaseController,
                           const config::CoinsLocalForGemsProductRD& remoteData);

  int HoursCount() const { return hoursCount_; }
  double TimeAmount() const { return timeAmount_; }

  bool IsRewarded() const override { return false; }
  void ProcessPurchase() const override;

 private:
  int hoursCount_;
  double timeAmount_;
};

class IncomeMultiplierLocalForGemsProduct : public LocalForGemsProduct {
 public:
  // durationSeconds: the product's "multipliers_duration" entry; whole minutes of it are kept.
  IncomeMultiplierLocalForGemsProduct(const BaseProductLocalData& localData, PurchaseController& purchaseController,
                                      const config::IncomeMultiplierLocalForGemsProductRD& remoteData,
                                      int durationSeconds);

  int Multiplier() const { return multiplier_; }
  int MinutesCount() const { return minutesCount_; }
  int Duration() const { return duration_; }

  bool IsRewarded() const override { return isRewarded; }
  void ProcessPurchase() const override;

 private:
  int multiplier_;
  int minutesCount_;
  int duration_;
  bool isRewarded;
};

}  // namespace game::economy
