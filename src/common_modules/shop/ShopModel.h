#pragma once
// ShopModel: the library shop's runtime list of the inventory being shown, which goods are locked, and
// which one is equipped. It keeps no state of its own on disk: ownership and equipment live in the
// profile (BaseUserProfileModel), which saves them with the rest of the player's records.
//
// What a caller may rely on:
//   - Closed from construction until Initialize(id) and again after Dispose(); while open, every
//     OnInventoryUpdated of the profile reloads the current inventory (equipping does not).
//   - A reload makes new copies (InventoryGood) of the configured goods, in configuration order: a good
//     is locked when it is configured locked and the profile does not hold its id; the copies are also
//     grouped by unlock kind, the kinds in the order of their first goods (Categorized). Then
//     OnInventoryUpdated is raised. Earlier copies stay valid for whoever holds them (shared).
//   - LoadCategoryInventory(id) for the current id does nothing; for an id no configured inventory has
//     it logs an error and changes nothing (the id is stored only when found, so the equipped good of
//     one inventory is never stored under another's key).
//   - SelectedItem(): the copy whose id is the profile's equipped id of the current inventory
//     ("default_item" when none is stored), or null. SetSelectedItem(item) remembers the item and, when
//     it is unlocked and the profile holds it, equips it; the same object again does nothing.
//   - GetCategoryItems(kind) of a kind the inventory lacks throws std::out_of_range (a programming
//     error); nothing is inserted.
//   - Dispose drops every OnInventoryUpdated subscriber, leaves the profile and forgets the current
//     inventory, so the next Initialize reloads even the same one. Destroying an open model leaves the
//     profile too.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/BaseUserProfileModel.h"
#include "common_modules/shop/IShopItem.h"
#include "common_modules/shop/ShopConfiguration.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"

namespace game::common_modules::shop {

// Goods grouped by unlock kind; the kinds in the order of their first goods.
class CategorizedInventory {
 public:
  using Entry = std::pair<std::int32_t, std::vector<ShopItemPtr>>;

  void Add(const ShopItemPtr& item);
  // The goods of one kind, or null when the inventory has none of it.
  const std::vector<ShopItemPtr>* Find(std::int32_t category) const;
  const std::vector<Entry>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

class ShopModel {
 public:
  // The runtime copy of one good of the inventory being shown.
  class InventoryGood final : public IShopItem {
   public:
    InventoryGood(const IShopItem& source, bool isLocked);
    const std::string& InventoryId() const override { return inventoryId_; }
    std::int32_t CategoryId() const override { return categoryId_; }
    std::int32_t Cost() const override { return cost_; }
    const std::string& CurrencyType() const override { return currencyType_; }
    const std::string& Icon() const override { return icon_; }
    platform::engine::Template PreviewTemplate() const override { return previewTemplate_; }
    bool IsLocked() const override { return isLocked_; }

   private:
    std::string inventoryId_;
    std::int32_t categoryId_;
    std::int32_t cost_;
    std::string currencyType_;
    std::string icon_;
    platform::engine::Template previewTemplate_;
    bool isLocked_;
  };

  using Deps = platform::di::Deps<common::BaseUserProfileModel&, ShopInventories&>;
  ShopModel(common::BaseUserProfileModel& userProfileModel, ShopInventories& shopInventories);
  ~ShopModel();
  ShopModel(const ShopModel&) = delete;
  ShopModel& operator=(const ShopModel&) = delete;

  platform::Event<> OnInventoryUpdated;

  void Initialize(const std::string& categoryInventoryId);
  void Dispose();
  void LoadCategoryInventory(const std::string& inventoryCategoryId);

  ShopItemPtr SelectedItem() const;
  void SetSelectedItem(const ShopItemPtr& item);

  std::vector<ShopItemPtr> LockedForRewardItems() const;
  const std::vector<ShopItemPtr>& GetCategoryItems(std::int32_t category) const;
  const CategorizedInventory& Categorized() const { return categorizedInventory_; }
  const std::vector<ShopItemPtr>& Inventory() const { return inventory_; }
  const std::optional<std::string>& CurrentInventoryCategoryId() const { return currentInventoryCategoryId_; }
  bool IsOpen() const { return subscribed_; }

 private:
  void LoadInventory();

  std::vector<ShopItemPtr> inventory_;
  CategorizedInventory categorizedInventory_;
  common::BaseUserProfileModel& userProfileModel_;
  ShopInventories& shopInventories_;
  const IShopInventory* currentShopInventory_ = nullptr;
  std::optional<std::string> currentInventoryCategoryId_;
  ShopItemPtr selectedShopItem_;
  bool subscribed_ = false;
};

}  // namespace game::common_modules::shop
