/*
 * Offers a locked good to the unlock services in turn until one accepts it.
 */
#include "common_modules/shop/UnlockManager.h"

namespace game::common_modules::shop {

bool UnlockManager::Unlock(const ShopItemPtr& item, UnlockCallback callback) {
  auto report = [&callback](bool success) {
    if (callback) callback(success);
  };
  if (!item) {
    report(false);
    return false;
  }
  if (!IsLocked(*item)) {
    report(true);
    return true;
  }
  for (IUnlockService* service : unlockService_) {
    // Each service gets its own copy of the callback, so one that declines leaves it usable for
    // the next.
    if (service && service->Unlock(item, callback)) return true;
  }
  report(false);
  return false;
}

}  // namespace game::common_modules::shop
