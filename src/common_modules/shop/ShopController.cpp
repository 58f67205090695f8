/*
 * Relays between one view and its model: goods reach the view through ListShopItems, and picks,
 * category changes and unlock requests go the other way. Open must come before updates can show,
 * since ListShopItems does nothing without a view.
 */
#include "common_modules/shop/ShopController.h"

#include "common_modules/shop/ShopView.h"
#include "platform/core/Random.h"

namespace game::common_modules::shop {

void ShopController::Open(ShopView& shopView) {
  shopView_ = &shopView;
  shopModel_.Initialize(shopView.ShopInventoryCategory());
  // Removing first keeps a second Open without a Close from subscribing twice and filling the view
  // twice per update.
  shopModel_.OnInventoryUpdated.Remove(this, &ShopController::ListShopItems);
  shopModel_.OnInventoryUpdated.Add(this, &ShopController::ListShopItems);
  shopView.FillContentList(shopModel_.Categorized(), shopModel_.SelectedItem());
}

void ShopController::Close() {
  shopView_.Reset();
  shopModel_.Dispose();
}

void ShopController::UnlockItem(const ShopItemPtr& item) {
  if (!item || !item->IsLocked()) return;
  unlockManager_.Unlock(item, [this, life = lifetime_.Ref(), item](bool success) {
    // The lifetime is tested before shopView_ is touched, because the captured this may be gone by
    // the time the answer arrives.
    if (!success || !life.Alive()) return;
    if (ShopView* view = shopView_.Get()) view->SelectItem(item);
  });
}

void ShopController::UnlockRandomWithReward() {
  const std::vector<ShopItemPtr> locked = shopModel_.LockedForRewardItems();
  if (locked.empty()) return;
  // The result indexes the list directly, so it must stay below the size: with 3 locked goods, 0
  // to 2.
  const int index = platform::core::GetRandom().Range(0, static_cast<int>(locked.size()));
  UnlockItem(locked[static_cast<std::size_t>(index)]);
}

void ShopController::OnItemSelected(const ShopItemPtr& item) { shopModel_.SetSelectedItem(item); }

void ShopController::SelectInventoryCategory(const std::string& inventoryCategoryId) {
  shopModel_.LoadCategoryInventory(inventoryCategoryId);
}

void ShopController::ListShopItems() {
  if (ShopView* view = shopView_.Get()) view->FillContentList(shopModel_.Categorized(), shopModel_.SelectedItem());
}

}  // namespace game::common_modules::shop
