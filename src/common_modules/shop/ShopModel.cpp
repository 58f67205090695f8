/*
 * Builds the list of goods on show by combining the configured inventory with what the profile
 * owns. Initialize or LoadCategoryInventory picks the inventory, LoadInventory rebuilds both lists
 * and raises the update, and profile changes run LoadInventory again while the model is open. The
 * equipped good is read from the profile on request instead of being stored here.
 */
#include "common_modules/shop/ShopModel.h"

#include <memory>
#include <stdexcept>

#include "platform/core/Log.h"

namespace game::common_modules::shop {

// Goods of kinds 2, 0, 2 end up as group 2 with two goods, then group 0 with one. The item must
// not be null.
void CategorizedInventory::Add(const ShopItemPtr& item) {
  const std::int32_t category = item->CategoryId();
  for (Entry& entry : entries_) {
    if (entry.first == category) {
      entry.second.push_back(item);
      return;
    }
  }
  entries_.push_back({category, {item}});
}

// The pointer refers into entries_, so it must not be kept across an Add or a reload.
const std::vector<ShopItemPtr>* CategorizedInventory::Find(std::int32_t category) const {
  for (const Entry& entry : entries_)
    if (entry.first == category) return &entry.second;
  return nullptr;
}

// The lock state is fixed for the life of the copy; an unlock shows up in the copies made by the
// next reload.
ShopModel::InventoryGood::InventoryGood(const IShopItem& source, bool isLocked)
    : inventoryId_(source.InventoryId()),
      categoryId_(source.CategoryId()),
      cost_(source.Cost()),
      currencyType_(source.CurrencyType()),
      icon_(source.Icon()),
      previewTemplate_(source.PreviewTemplate()),
      isLocked_(isLocked) {}

ShopModel::ShopModel(common::BaseUserProfileModel& userProfileModel, ShopInventories& shopInventories)
    : userProfileModel_(userProfileModel), shopInventories_(shopInventories) {}

ShopModel::~ShopModel() {
  // The profile's event holds this model's address, so an open model must leave it before it goes
  // away.
  if (subscribed_) userProfileModel_.OnInventoryUpdated.Remove(this, &ShopModel::LoadInventory);
}

void ShopModel::Initialize(const std::string& categoryInventoryId) {
  LoadCategoryInventory(categoryInventoryId);
  // The flag keeps repeated calls to a single subscription. An unknown id still opens the model.
  if (!subscribed_) {
    userProfileModel_.OnInventoryUpdated.Add(this, &ShopModel::LoadInventory);
    subscribed_ = true;
  }
}

void ShopModel::Dispose() {
  OnInventoryUpdated.Clear();
  if (subscribed_) {
    userProfileModel_.OnInventoryUpdated.Remove(this, &ShopModel::LoadInventory);
    subscribed_ = false;
  }
  currentInventoryCategoryId_.reset();
  currentShopInventory_ = nullptr;
}

void ShopModel::LoadCategoryInventory(const std::string& inventoryCategoryId) {
  // An unset id equals no string, so the first load after construction or Dispose goes ahead.
  if (currentInventoryCategoryId_ == inventoryCategoryId) return;
  for (const IShopInventory* inventory : shopInventories_.Items()) {
    if (inventory->CategoryId() == inventoryCategoryId) {
      // Both fields are set before LoadInventory, because its listeners may call SelectedItem,
      // which reads the id.
      currentInventoryCategoryId_ = inventoryCategoryId;
      currentShopInventory_ = inventory;
      LoadInventory();
      return;
    }
  }
  platform::log::Error("shop: no inventory \"{}\" is configured; the shown inventory stays as it was",
                       inventoryCategoryId);
}

void ShopModel::LoadInventory() {
  std::vector<ShopItemPtr> inventory;
  CategorizedInventory categorized;
  if (currentShopInventory_) {
    for (const ShopGoodData& good : currentShopInventory_->Inventory()) {
      // A good configured locked becomes unlocked once the profile holds its id; one configured
      // unlocked stays so either way.
      const bool locked = good.IsLocked() && !userProfileModel_.HasItem(good.InventoryId());
      ShopItemPtr copy = std::make_shared<InventoryGood>(good, locked);
      // Add comes before the move, which leaves copy null. Both lists share the one object.
      categorized.Add(copy);
      inventory.push_back(std::move(copy));
    }
  }
  // The finished lists are in place before the event is raised, so listeners see the new goods.
  // With no current inventory both become empty.
  inventory_ = std::move(inventory);
  categorizedInventory_ = std::move(categorized);
  OnInventoryUpdated.Raise();
}

ShopItemPtr ShopModel::SelectedItem() const {
  if (!currentInventoryCategoryId_) return nullptr;
  const std::string equipped = userProfileModel_.GetEquippedItemId(*currentInventoryCategoryId_);
  for (const ShopItemPtr& item : inventory_)
    if (item->InventoryId() == equipped) return item;
  return nullptr;
}

void ShopModel::SetSelectedItem(const ShopItemPtr& item) {
  // Compares objects, not ids: after an unlock and reload the same good is a new copy, so it
  // passes and can be equipped.
  if (item == selectedShopItem_) return;
  selectedShopItem_ = item;
  if (!item || !currentInventoryCategoryId_) return;
  if (!item->IsLocked() && userProfileModel_.HasItem(item->InventoryId()))
    userProfileModel_.EquipItem(*currentInventoryCategoryId_, item->InventoryId());
}

std::vector<ShopItemPtr> ShopModel::LockedForRewardItems() const {
  std::vector<ShopItemPtr> out;
  for (const ShopItemPtr& item : inventory_)
    if (item->CategoryId() == static_cast<std::int32_t>(ShopCategory::UnlockAsReward) && item->IsLocked())
      out.push_back(item);
  return out;
}

// The reference points into the grouped goods and lasts until the next reload.
const std::vector<ShopItemPtr>& ShopModel::GetCategoryItems(std::int32_t category) const {
  if (const std::vector<ShopItemPtr>* items = categorizedInventory_.Find(category)) return *items;
  throw std::out_of_range("shop: the inventory has no goods of unlock kind " + std::to_string(category));
}

}  // namespace game::common_modules::shop
