#pragma once
// The shop's bindings, attached to the "Game" scene's context after GameSceneInstaller, all single, in
// this order:
//   1. the read-only list of the designer's product assets (`products`);
//   2. ProductsDataProvider, with its interfaces, given that list as its extra argument;
//   3. the shop window's model (its row goes here, with the shop window);
//   4. ShoppingService, with its interfaces;
//   5. PurchaseController, with its interfaces.
// `products` is the installer's designer field: the game's come from the settings asset
// "ShopProducts" (content/Shop/ShopProducts.json, {"products": [{"productName", "id"}]}).
#include <utility>

#include "economy/BaseProductLocalData.h"
#include "platform/di/Installer.h"
#include "platform/json/Members.h"

namespace game::economy {

class ShopInstaller : public platform::di::Installer {
 public:
  // The installer's designer fields, as its settings asset holds them.
  struct Settings {
    static constexpr const char* kResourceName = "ShopProducts";
    static constexpr const char* kContentPath = "Shop/ShopProducts.json";

    ProductLocalDataList products;

    static void Describe(platform::json::Members<Settings>& m) { m.Field("products", &Settings::products); }
  };

  explicit ShopInstaller(ProductLocalDataList products) : products_(std::move(products)) {}
  void InstallBindings(platform::di::Container& container) override;

 private:
  ProductLocalDataList products_;
};

}  // namespace game::economy
