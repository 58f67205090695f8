/*
 * Fills the scene's container with the shop's single instances. Both the bound product list and
 * the provider's extra argument are taken from the installer's own `products_`, so the two start
 * out with the same entries.
 */
#include "economy/ShopInstaller.h"

#include <memory>

#include "common/BaseUserProfileModel.h"
#include "config/GameRemoteConfig.h"
#include "economy/EconomyController.h"
#include "economy/ProductsDataProvider.h"
#include "economy/PurchaseController.h"
#include "economy/ShoppingService.h"
#include "gameplay/DataController.h"
#include "platform/di/Container.h"
#include "services/ads/AdsService.h"
#include "services/analytics/GameAnalytics.h"

namespace game::economy {

void ShopInstaller::InstallBindings(platform::di::Container& c) {
  // The container gets a heap copy of its own, so `products_` is still full for the provider's
  // argument below.
  c.Bind<ProductLocalDataList>().FromInstance(std::make_unique<ProductLocalDataList>(products_)).AsSingle();
  c.BindInterfacesAndSelfTo<ProductsDataProvider>().AsSingle().WithArguments(products_);
  // the shop window's model: ShopWindowModel, with its interfaces
  c.BindInterfacesAndSelfTo<ShoppingService>().AsSingle();
  c.BindInterfacesAndSelfTo<PurchaseController>().AsSingle();
}

}  // namespace game::economy
