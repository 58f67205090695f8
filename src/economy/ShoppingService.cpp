/*
 * Turns a product into a payment, a grant and a PurchaseResult. A request runs through Purchase,
 * which picks the advertisement or the ruby path; both end in Grant, which hands errors back as
 * values so that each path can settle its payment first. What still throws is caught in Purchase.
 * The service holds no purchase state between requests, only its collaborators and the lifetime
 * its tasks are bound to.
 */
#include "economy/ShoppingService.h"

#include <string>
#include <utility>

#include "economy/EconomyController.h"
#include "foundation/DoubleExtension.h"
#include "platform/core/Log.h"
#include "services/ads/AdPlacementNames.h"
#include "services/ads/AdsService.h"
#include "services/analytics/GameAnalytics.h"

namespace game::economy {

namespace log = platform::log;
using platform::tasks::Task;

ShoppingService::ShoppingService(EconomyController& economyController, services::GameAnalytics& gameAnalytics,
                                 services::AdsService& adsService)
    : economyController_(economyController), gameAnalytics_(gameAnalytics), adsService_(adsService) {}

Task<PurchaseResult> ShoppingService::RequestPurchaseAsync(const BaseProduct& product,
                                                           platform::tasks::CancellationToken) {
  // The coroutine works with `this` and a reference to the product, so it is bound to the
  // service's lifetime and must not run on after it.
  return Purchase(product).BindTo(lifetime_.Ref());
}

Task<PurchaseResult> ShoppingService::Purchase(const BaseProduct& product) {
  std::exception_ptr failure;
  try {
    // Tested before the ruby price: a rewarded product takes the advertisement path even if it is
    // also a LocalForGemsProduct, and no rubies are taken for it.
    if (product.IsRewarded()) co_return co_await BuyForAdvertisement(product);
    const auto* forGems = dynamic_cast<const LocalForGemsProduct*>(&product);
    if (!forGems) {
      log::Error("Purchase of {}: the product has no ruby price", product.Id());
      co_return PurchaseResult::FromKnownError(FailureReason::Unknown, false);
    }
    co_return BuyForRubies(*forGems);
  } catch (...) {
    failure = std::current_exception();
  }
  log::Error("Purchase of {} failed: {}", product.Id(), log::Describe(failure));
  co_return PurchaseResult::FromException(failure);
}

PurchaseResult ShoppingService::BuyForRubies(const LocalForGemsProduct& product) {
  const double price = product.CrystalPrice();
  bool paid = false;
  std::exception_ptr failure;
  // `paid` and `failure` are locals captured by reference and read right after the call, so the
  // payment callback has to run inside it. Grant keeps exceptions from unwinding through the
  // controller in the middle of a payment.
  economyController_.TryBuyForRuby(price,
                                   [&] {
                                     paid = true;
                                     failure = Grant(product, [&] {
                                       gameAnalytics_.TrackGameDecreaseCurrency(
                                           services::DecreaseCurrencyItemNames::coins,
                                           foundation::DoubleExtension::AbbreviateNumber(price));
                                     });
                                   },
                                   {});
  // Checked before `paid`, which is also true here. With a price of 50 and a grant that throws, 50
  // rubies are taken, 50 are added back and the exception becomes the result.
  if (failure) {
    economyController_.UpdateRubyCount(price);
    log::Error("Purchase of {}: the {} rubies were given back", product.Id(), price);
    return PurchaseResult::FromException(failure);
  }
  return paid ? PurchaseResult::FromSuccess() : PurchaseResult::FromKnownError(kNotEnoughGems, false);
}

Task<PurchaseResult> ShoppingService::BuyForAdvertisement(const BaseProduct& product) {
  if (!adsService_.RewardedAvailable()) co_return PurchaseResult::FromKnownError(kNoRewardAvailable, true);
  const bool earned = co_await adsService_.ShowRewardedAwaitable(std::string(services::RewardPlacements::ShopIncomeX5));
  if (!earned) co_return PurchaseResult::FromKnownError(kRewardCancelled, false);
  // Nothing was taken from the player's rubies on this path, so a failed grant has nothing to give
  // back.
  if (std::exception_ptr failure = Grant(product)) co_return PurchaseResult::FromException(failure);
  co_return PurchaseResult::FromSuccess();
}

// Null means success. If `before` throws, ProcessPurchase is not reached, so the product is not
// granted.
std::exception_ptr ShoppingService::Grant(const BaseProduct& product, const std::function<void()>& before) {
  try {
    if (before) before();
    product.ProcessPurchase();
    return nullptr;
  } catch (...) {
    std::exception_ptr error = std::current_exception();
    log::Error("Purchase of {} failed: {}", product.Id(), log::Describe(error));
    return error;
  }
}

}  // namespace game::economy
