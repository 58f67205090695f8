#pragma once
// ShopGoodData: one configured good of a library shop inventory (designer data, a record inside the
// inventory's JSON), read through the item interfaces.
//
// A good configured unlocked (isLocked false) is free and never locked. The preview is named by its
// template ("previewTemplate", registered with the engine's templates); an empty name has no preview.
// Costs are 32-bit integers; a negative one is kept here and refused by the spending service.
#include <cstdint>
#include <string>

#include "common_modules/shop/IShopItem.h"
#include "common_modules/shop/ShopCategory.h"
#include "platform/json/Members.h"

namespace game::common_modules::shop {

class ShopGoodData : public IShopItem {
 public:
  std::string inventoryId;
  ShopCategory category = ShopCategory::UnlockForCoins;
  std::int32_t cost = 0;
  bool isLocked = true;
  std::string currencyType;
  std::string icon;             // sprite name
  std::string previewTemplate;  // template name

  const std::string& InventoryId() const override { return inventoryId; }
  std::int32_t CategoryId() const override { return static_cast<std::int32_t>(category); }
  std::int32_t Cost() const override { return cost; }
  const std::string& CurrencyType() const override { return currencyType; }
  const std::string& Icon() const override { return icon; }
  bool IsLocked() const override { return isLocked; }
  platform::engine::Template PreviewTemplate() const override;

  static void Describe(platform::json::Members<ShopGoodData>& m) {
    m.Field("inventoryId", &ShopGoodData::inventoryId);
    m.Field("category", &ShopGoodData::category);
    m.Field("cost", &ShopGoodData::cost);
    m.Field("isLocked", &ShopGoodData::isLocked);
    m.Field("currencyType", &ShopGoodData::currencyType);
    m.Field("icon", &ShopGoodData::icon);
    m.Field("previewTemplate", &ShopGoodData::previewTemplate);
  }
};

}  // namespace game::common_modules::shop
