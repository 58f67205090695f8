#pragma once
// The shop's catalogue: the designer's product assets joined with the remote documents
// "products_remote_data" (what is on sale, at what ruby price, what it gives) and
// "multipliers_duration" (how long each income multiplier runs).
//
// What a caller may rely on:
//   - Initialize builds the catalogue once, from the documents as they are at that moment (defaults or
//     values already fetched); later remote updates do not rebuild it.
//   - Order: the coin packs, then the income multipliers, each group in document order.
//   - A remote product is left out, with an error logged, when
//       its id has no local asset ("Local product with <id> ID doesn't found"),
//       an income multiplier has no duration entry of its id ("Income multiplier <id> has no
//       "multipliers_duration" entry"),
//       or its values cannot be sold: a price that is negative or not finite, hours not above 0, a
//       multiplier not above 0, or a duration under one whole minute.
//     The rest of the catalogue is built as usual.
//   - Duplicate ids stay: SingleOrDefault for such an id throws std::logic_error ("more than one
//     product matches"); a caller treats that like a missing product.
//   - First(predicate) throws std::logic_error when nothing matches.
//   - FindProductLocalData(id): the first local asset with that id, or null.
// A Game-scene service (ShopInstaller). Main thread only.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "economy/BaseProduct.h"
#include "economy/BaseProductLocalData.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace game::config {
class GameRemoteConfig;
}

namespace game::economy {

class PurchaseController;

class ProductsDataProvider : public platform::di::IInitializable {
 public:
  using ProductList = std::vector<std::unique_ptr<const BaseProduct>>;
  using Predicate = std::function<bool(const BaseProduct&)>;
  static constexpr std::size_t kCapacity = 11;

  using Deps = platform::di::Deps<const ProductLocalDataList&, config::GameRemoteConfig&, PurchaseController&>;
  ProductsDataProvider(const ProductLocalDataList& productsLocalData, config::GameRemoteConfig& remoteConfig,
                       PurchaseController& purchaseController);

  void Initialize() override;

  ProductList CreateProducts();
  const ProductList& GetAll() const { return products; }
  const BaseProduct* SingleOrDefault(const Predicate& predicate) const;
  const BaseProduct& First(const Predicate& predicate) const;
  const BaseProductLocalData* FindProductLocalData(std::string_view id) const;

 private:
  ProductLocalDataList productsLocalData_;
  config::GameRemoteConfig& remoteConfig_;
  PurchaseController& purchaseController_;
  ProductList products;
};

}  // namespace game::economy
