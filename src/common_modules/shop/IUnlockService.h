#pragma once
// The unlock services of the library shop and the rewarded-advertisement source they may use.
//
// The callback contract of IUnlockService::Unlock (and UnlockManager::Unlock): false means the service
// did not handle the good and neither called nor will call the callback; true means it handled it and
// calls the callback exactly once with the outcome, before Unlock returns or later (after an
// advertisement). An empty callback is skipped.
//
// IRewardManager (the host's): IsRewardAvailable, and GetReward(handler), which calls the handler once
// with whether the viewer earned the reward, later, on the main thread.
#include <functional>

#include "common_modules/shop/IShopItem.h"

namespace game::common_modules::shop {

using UnlockCallback = std::function<void(bool success)>;

class IUnlockService {
 public:
  virtual ~IUnlockService() = default;
  virtual bool Unlock(const ShopItemPtr& item, UnlockCallback callback) = 0;
};

class IRewardManager {
 public:
  virtual ~IRewardManager() = default;
  virtual bool IsRewardAvailable() const = 0;
  virtual void GetReward(std::function<void(bool rewarded)> handler) = 0;
};

}  // namespace game::common_modules::shop
