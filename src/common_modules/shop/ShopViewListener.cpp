/*
 * Writes one info line per notification, so a scene that overrides none of the handlers still
 * leaves a trace of what the shop view reported.
 */
#include "common_modules/shop/ShopViewListener.h"

#include "common_modules/shop/ShopListElement.h"
#include "platform/core/Log.h"

namespace game::common_modules::shop {

void ShopViewListener::OnPageChanged(int page, std::int32_t category) {
  platform::log::Info("Page changed {}, category {}", page, category);
}

void ShopViewListener::OnInventoryCategorySelected(const std::string& categoryInventoryId) {
  platform::log::Info("Category selected {}", categoryInventoryId);
}

void ShopViewListener::OnSelectShopListElement(const std::string& inventoryCategory, ShopListElement& shopListElement) {
  // A cell without an item is logged with an empty id, which avoids dereferencing a null item.
  platform::log::Info("Element selected cid:{}, iid:{}", inventoryCategory,
                      shopListElement.Item() ? shopListElement.Item()->InventoryId() : std::string());
}

void ShopViewListener::OnShopInventoryUpdated() { platform::log::Info("Shop Initialized"); }

}  // namespace game::common_modules::shop
