#pragma once
// The library shop's settings assets: ShopInventory (one inventory: its id and its goods in display
// order) and ShopConfiguration (cells per showroom page and every inventory), read from the JSON
// resource "ShopConfiguration". ShopInventories is the configuration's inventories seen as
// IShopInventory, read live from the configuration each time.
//
// Load (the settings installer) checks the goods once and logs what the shop cannot make sound: an
// unknown unlock kind, an empty or repeated id, a negative cost; nothing is dropped or changed.
#include <cstdint>
#include <string>
#include <vector>

#include "common_modules/shop/IShopItem.h"
#include "common_modules/shop/ShopGoodData.h"
#include "platform/di/Deps.h"
#include "platform/json/Members.h"

namespace game::common_modules::shop {

class ShopInventory : public IShopInventory {
 public:
  std::string categoryId;
  std::vector<ShopGoodData> inventory;

  const std::string& CategoryId() const override { return categoryId; }
  const std::vector<ShopGoodData>& Inventory() const override { return inventory; }

  static void Describe(platform::json::Members<ShopInventory>& m) {
    m.Field("categoryId", &ShopInventory::categoryId);
    m.Field("inventory", &ShopInventory::inventory);
  }
};

struct ShopConfiguration {
  static constexpr const char* kResourceName = "ShopConfiguration";

  std::int32_t maxItemsPerPage = 4;
  std::vector<ShopInventory> Inventories;

  // Logs every good the shop cannot treat soundly; returns how many it found.
  int LogProblems() const;

  static void Describe(platform::json::Members<ShopConfiguration>& m) {
    m.Field("maxItemsPerPage", &ShopConfiguration::maxItemsPerPage);
    m.Field("Inventories", &ShopConfiguration::Inventories);
  }
};

class ShopInventories {
 public:
  using Deps = platform::di::Deps<ShopConfiguration&>;
  explicit ShopInventories(ShopConfiguration& configuration) : configuration_(configuration) {}

  std::vector<const IShopInventory*> Items() const;

 private:
  ShopConfiguration& configuration_;
};

}  // namespace game::common_modules::shop
