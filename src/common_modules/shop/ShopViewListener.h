#pragma once
// ShopViewListener: the optional receiver of the library shop view's notifications; these default
// handlers only log ("Page changed 1, category 0", "Category selected hats",
// "Element selected cid:hats, iid:cap", "Shop Initialized"). A scene overrides them to react.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace game::common_modules::shop {

class ShopListElement;

class ShopViewListener : public platform::engine::Component {
 public:
  virtual void OnPageChanged(int page, std::int32_t category);
  virtual void OnInventoryCategorySelected(const std::string& categoryInventoryId);
  virtual void OnSelectShopListElement(const std::string& inventoryCategory, ShopListElement& shopListElement);
  virtual void OnShopInventoryUpdated();
};

}  // namespace game::common_modules::shop
