#pragma once
// The bases of the library shop's unlock services; the host completes them (and supplies
// ConvertGoodToInventory) and binds them as IUnlockService, in the order they are to be asked.
//
//   BaseUnlockService                    unlocking a good adds 1 to its id in the profile's item map
//                                        (UnlockInternal), which raises the profile's OnInventoryUpdated.
//   BaseUnlockWithRewardService          takes the goods whose CurrencyType is exactly "reward": with no
//                                        advertisement available the callback reports false at once;
//                                        otherwise the good is unlocked when the reward manager reports
//                                        the reward earned, then the callback gets that outcome.
//   BaseUnlockWithSpendableService<T>    takes every good when T is std::int32_t (the type of Cost) and
//                                        none otherwise: pays Cost of CurrencyType from the wallet and
//                                        unlocks when the payment was accepted; the callback gets whether
//                                        it was. A negative Cost is refused (logged, callback false): paying
//                                        it would credit the wallet.
// A pending reward that reports after the service is gone, or a second time, is dropped: the callback
// runs at most once and never on a destroyed service. Main thread only.
#include <cstdint>
#include <memory>
#include <type_traits>

#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "common/IInventoryItem.h"
#include "common_modules/shop/IUnlockService.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/di/Deps.h"

namespace game::common_modules::shop {

class BaseUnlockService : public IUnlockService {
 public:
  using Deps = platform::di::Deps<common::BaseUserProfileModel&>;
  explicit BaseUnlockService(common::BaseUserProfileModel& userProfileModel) : userProfileModel_(userProfileModel) {}

  bool Unlock(const ShopItemPtr& item, UnlockCallback callback) override = 0;
  virtual std::shared_ptr<common::IInventoryItem> ConvertGoodToInventory(const IShopItem& item) = 0;

 protected:
  common::BaseUserProfileModel& UserProfileModel() const { return userProfileModel_; }
  void UnlockInternal(const IShopItem& item) { userProfileModel_.AddItem(item.InventoryId(), 1.0); }
  platform::core::LifetimeRef Life() const { return lifetime_.Ref(); }

  static void Report(const UnlockCallback& callback, bool success) {
    if (callback) callback(success);
  }

 private:
  common::BaseUserProfileModel& userProfileModel_;
  platform::core::Lifetime lifetime_;
};

class BaseUnlockWithRewardService : public BaseUnlockService {
 public:
  using Deps = platform::di::Deps<common::BaseUserProfileModel&, IRewardManager&>;
  BaseUnlockWithRewardService(common::BaseUserProfileModel& userProfileModel, IRewardManager& rewardManager)
      : BaseUnlockService(userProfileModel), rewardManager_(rewardManager) {}

  bool Unlock(const ShopItemPtr& item, UnlockCallback callback) override;

 protected:
  IRewardManager& RewardManager() const { return rewardManager_; }

 private:
  IRewardManager& rewardManager_;
};

template <class T>
class BaseUnlockWithSpendableService : public BaseUnlockService {
 public:
  using BaseUnlockService::BaseUnlockService;

  bool Unlock(const ShopItemPtr& item, UnlockCallback callback) override {
    if constexpr (!std::is_same_v<T, std::int32_t>) {
      (void)item;
      (void)callback;
      return false;
    } else {
      if (!item) return false;
      if (item->Cost() < 0) {
        platform::log::Error("shop: \"{}\" has the negative cost {}; not unlocked", item->InventoryId(), item->Cost());
        Report(callback, false);
        return true;
      }
      const bool paid = UserProfileModel().TryUpdateWallet(item->CurrencyType(), -static_cast<double>(item->Cost()));
      if (paid) UnlockInternal(*item);
      Report(callback, paid);
      return true;
    }
  }
};

}  // namespace game::common_modules::shop
