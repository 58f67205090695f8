#pragma once
// The item interfaces through which the library shop's model and view see every good:
//   IShopInventoryItem  the unlock kind (a ShopCategory value), the cost and the wallet key paid in
//                       ("reward" marks a good unlocked by a rewarded advertisement);
//   IPreviewableItem    the template whose instance is the good's 3D preview;
//   IShopItem           both, with the cell's icon (a sprite name) and whether the good is locked;
//   IShopInventory      one inventory of goods: its id (also the key its equipped good is stored
//                       under) and its configured goods, in display order.
// Goods are handed around as shared pointers, so a good stays valid for whoever holds it (a pending
// unlock, a cell, the preview) after the model made new copies.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/IInventoryItem.h"
#include "platform/engine/Template.h"

namespace game::common_modules::shop {

class IShopInventoryItem : public common::IInventoryItem {
 public:
  virtual std::int32_t CategoryId() const = 0;
  virtual std::int32_t Cost() const = 0;
  virtual const std::string& CurrencyType() const = 0;
};

class IPreviewableItem {
 public:
  virtual ~IPreviewableItem() = default;
  virtual platform::engine::Template PreviewTemplate() const = 0;
};

class IShopItem : public IShopInventoryItem, public IPreviewableItem {
 public:
  virtual const std::string& Icon() const = 0;
  virtual bool IsLocked() const = 0;
};

using ShopItemPtr = std::shared_ptr<const IShopItem>;

class ShopGoodData;

class IShopInventory {
 public:
  virtual ~IShopInventory() = default;
  virtual const std::string& CategoryId() const = 0;
  virtual const std::vector<ShopGoodData>& Inventory() const = 0;
};

}  // namespace game::common_modules::shop
