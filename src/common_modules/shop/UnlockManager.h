#pragma once
// UnlockManager: turns a locked library shop good into an owned one through the host's unlock services.
//
// IsLocked(item): the profile does not hold the good's id (the id "default_item" is always held).
// Unlock(item, callback): an owned good reports true at once without asking anyone or spending
// anything; otherwise the services are asked in binding order and the first that handles the good
// owns the callback (IUnlockService.h); when none does, the callback reports false. Returns whether
// the good was handled. One per context.
#include <vector>

#include "common/BaseUserProfileModel.h"
#include "common_modules/shop/IUnlockService.h"
#include "platform/di/Deps.h"

namespace game::common_modules::shop {

class UnlockManager {
 public:
  using Deps = platform::di::Deps<common::BaseUserProfileModel&, std::vector<IUnlockService*>>;
  UnlockManager(common::BaseUserProfileModel& profileModel, std::vector<IUnlockService*> unlockServices)
      : profileModel_(profileModel), unlockService_(std::move(unlockServices)) {}

  bool IsLocked(const IShopItem& item) const { return !profileModel_.HasItem(item.InventoryId()); }
  bool Unlock(const ShopItemPtr& item, UnlockCallback callback);

 private:
  common::BaseUserProfileModel& profileModel_;
  std::vector<IUnlockService*> unlockService_;
};

}  // namespace game::common_modules::shop
