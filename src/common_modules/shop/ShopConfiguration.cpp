/*
 * Checks the configured goods and hands out the inventories through their interface.
 */
#include "common_modules/shop/ShopConfiguration.h"

#include <set>

#include "platform/core/Log.h"

namespace game::common_modules::shop {

// Counts findings, not goods: one good with an empty id and a cost of -5 adds 2.
int ShopConfiguration::LogProblems() const {
  int problems = 0;
  if (maxItemsPerPage < 1) {
    platform::log::Error("ShopConfiguration: maxItemsPerPage {} is below 1; pages hold one cell", maxItemsPerPage);
    ++problems;
  }
  for (const ShopInventory& inventory : Inventories) {
    // A fresh set for each inventory, so an id may recur in another inventory but not within one.
    std::set<std::string> ids;
    for (const ShopGoodData& good : inventory.inventory) {
      const std::string where = inventory.categoryId + "/" + good.inventoryId;
      // Empty ids never enter the set, so two of them are reported as missing ids, not as a
      // repeat.
      if (good.inventoryId.empty()) {
        platform::log::Error("ShopConfiguration: a good of \"{}\" has no inventoryId", inventory.categoryId);
        ++problems;
      } else if (!ids.insert(good.inventoryId).second) {
        platform::log::Error("ShopConfiguration: \"{}\" is listed twice", where);
        ++problems;
      }
      if (!IsKnownCategory(good.CategoryId())) {
        platform::log::Warning("ShopConfiguration: \"{}\" has the unknown unlock kind {}", where, good.CategoryId());
        ++problems;
      }
      if (good.cost < 0) {
        platform::log::Error("ShopConfiguration: \"{}\" has the negative cost {}; it cannot be bought", where,
                             good.cost);
        ++problems;
      }
    }
  }
  return problems;
}

// The pointers refer to elements of the configuration's own vector: they dangle once it
// reallocates or is destroyed, so fetch them anew after a change.
std::vector<const IShopInventory*> ShopInventories::Items() const {
  std::vector<const IShopInventory*> out;
  for (const ShopInventory& inventory : configuration_.Inventories) out.push_back(&inventory);
  return out;
}

}  // namespace game::common_modules::shop
