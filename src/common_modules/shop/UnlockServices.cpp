/*
 * Unlocks goods priced in the reward currency once the reward manager confirms the reward.
 */
#include "common_modules/shop/UnlockServices.h"

namespace game::common_modules::shop {

bool BaseUnlockWithRewardService::Unlock(const ShopItemPtr& item, UnlockCallback callback) {
  if (!item || item->CurrencyType() != common::Currencies::REWARD) return false;
  if (!rewardManager_.IsRewardAvailable()) {
    Report(callback, false);
    return true;
  }
  // Shared by all copies of the handler, so a repeated report sees the flag already set and
  // returns.
  auto answered = std::make_shared<bool>(false);
  rewardManager_.GetReward([this, life = Life(), answered, item, callback = std::move(callback)](bool rewarded) {
    if (*answered || !life.Alive()) return;
    *answered = true;
    if (rewarded) UnlockInternal(*item);
    Report(callback, rewarded);
  });
  return true;
}

}  // namespace game::common_modules::shop
