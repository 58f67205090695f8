/*
 * Builds the list of shop products by matching remote entries to local assets by id, and answers
 * lookups on it. Each entry passes its checks before a product object is made, so a bad one costs
 * only itself and a log line. The finished list owns the products, and lookups hand out plain
 * pointers or references into it. Until Initialize has run the list is empty and lookups find
 * nothing.
 */
#include "economy/ProductsDataProvider.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "config/GameRemoteConfig.h"
#include "platform/core/Log.h"

namespace game::economy {
namespace {

namespace log = platform::log;

bool PriceCanBeSold(const config::LocalForGemsProductRD& entry) {
  // A price of 0 passes, so a product can be free; the finite test also rejects NaN and infinity.
  if (std::isfinite(entry.CrystalPrice) && entry.CrystalPrice >= 0.0) return true;
  log::Error("Shop product {} left out: its price {} is not a price", entry.Id, entry.CrystalPrice);
  return false;
}

}  // namespace

ProductsDataProvider::ProductsDataProvider(const ProductLocalDataList& productsLocalData,
                                           config::GameRemoteConfig& remoteConfig,
                                           PurchaseController& purchaseController)
    : productsLocalData_(productsLocalData), remoteConfig_(remoteConfig), purchaseController_(purchaseController) {}

// Assigning the new list destroys the products of the old one, so a second call would invalidate
// pointers obtained earlier.
void ProductsDataProvider::Initialize() { products = CreateProducts(); }

ProductsDataProvider::ProductList ProductsDataProvider::CreateProducts() {
  ProductList list;
  // Only saves reallocations; a longer catalogue still fits.
  list.reserve(kCapacity);
  // Hold the documents of this moment: a remote update while building cannot change them.
  const std::shared_ptr<const config::ProductsRemoteData> remote = remoteConfig_.ProductsRemoteData();
  const std::shared_ptr<const config::MultipliersDurationRemoteData> durations = remoteConfig_.MultipliersDuration();

  // Logs the missing asset itself, which is why the loops below skip a null result without a
  // message.
  auto local = [this](const std::string& id) {
    const BaseProductLocalData* found = FindProductLocalData(id);
    if (!found) log::Error("Local product with {} ID doesn't found", id);
    return found;
  };

  for (const config::CoinsLocalForGemsProductRD& entry : remote->Coins) {
    const BaseProductLocalData* asset = local(entry.Id);
    if (!asset || !PriceCanBeSold(entry)) continue;
    if (entry.HoursCount <= 0) {
      log::Error("Shop product {} left out: {} hours of income", entry.Id, entry.HoursCount);
      continue;
    }
    list.push_back(std::make_unique<CoinsLocalForGemsProduct>(*asset, purchaseController_, entry));
  }

  for (const config::IncomeMultiplierLocalForGemsProductRD& entry : remote->IncomeMultipliers) {
    const BaseProductLocalData* asset = local(entry.Id);
    if (!asset) continue;
    // The duration is matched by the same id as the product, so both documents must spell it
    // alike.
    const config::MultiplierDurationRemoteData* duration = durations->Find(entry.Id);
    if (!duration) {
      log::Error("Income multiplier {} has no \"multipliers_duration\" entry", entry.Id);
      continue;
    }
    if (!PriceCanBeSold(entry)) continue;
    if (entry.Multiplier <= 0) {
      log::Error("Shop product {} left out: multiplier {}", entry.Id, entry.Multiplier);
      continue;
    }
    // Whole-number division drops the remainder: 59 s gives 0 and is refused, 60 s gives 1 and
    // passes. The product itself still receives the full seconds, so 90 stays 90.
    if (duration->Duration / 60 <= 0) {
      log::Error("Shop product {} left out: it would run {} s, not a whole minute", entry.Id, duration->Duration);
      continue;
    }
    list.push_back(
        std::make_unique<IncomeMultiplierLocalForGemsProduct>(*asset, purchaseController_, entry, duration->Duration));
  }
  return list;
}

// Goes on after the first hit to detect a second one, and returns null when nothing matches. The
// pointer stays owned by the list.
const BaseProduct* ProductsDataProvider::SingleOrDefault(const Predicate& predicate) const {
  const BaseProduct* match = nullptr;
  for (const auto& product : products) {
    if (!predicate(*product)) continue;
    if (match) throw std::logic_error("more than one product matches");
    match = product.get();
  }
  return match;
}

// Stops at the first hit in catalogue order, so a predicate that fits both groups yields a coin
// pack if one fits.
const BaseProduct& ProductsDataProvider::First(const Predicate& predicate) const {
  for (const auto& product : products)
    if (predicate(*product)) return *product;
  throw std::logic_error("no product matches");
}

const BaseProductLocalData* ProductsDataProvider::FindProductLocalData(std::string_view id) const {
  for (const BaseProductLocalData& asset : productsLocalData_)
    if (asset.Id() == id) return &asset;
  return nullptr;
}

}  // namespace game::economy
