#pragma once
// The service behind the shop window's buy button: takes a product, collects its payment (rubies, or a
// rewarded advertisement at "shop_incomex5"), lets the product grant itself and answers a
// PurchaseResult. No error ever reaches the caller as an exception.
//
// RequestPurchaseAsync(product), the token is not consulted:
//   - Paid with rubies (not rewarded): EconomyController::TryBuyForRuby(CrystalPrice), which pays when
//     the price is at most the rubies held (else it raises NotEnoughCrystals). On payment:
//     "game_decrease_currency" (item "coins", the price as a money text), then the grant; the result is
//     success. Short: "Not enough gems!" (not shown), nothing changed. Completes without waiting.
//   - Rewarded: no rewarded advertisement available (AdsService::RewardedAvailable without a
//     placement): "No reward available! Please try later." (shown). Otherwise the advertisement at
//     "shop_incomex5" is awaited; earned: the grant, success; not earned (closed early, failed, refused
//     for the placement): "Reward cancelled by user, or unknown error." (not shown), nothing granted.
//   - A grant (or the report before it) that throws after the rubies were taken gives them back;
//     that, and an error of the advertisement service or of a grant, is logged and answers
//     FromException.
//   - A product that is not paid with rubies (not a LocalForGemsProduct) and not rewarded cannot be
//     paid: the "Unknown Error. Please try later." failure, logged.
// The product must outlive the task (the catalogue's products live as long as the Game scene; so does
// the task, which is reclaimed with the service). A Game-scene service (ShopInstaller). Main thread.
#include <exception>
#include <functional>

#include "economy/BaseProduct.h"
#include "economy/PurchaseResult.h"
#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

namespace game::services {
class AdsService;
class GameAnalytics;
}  // namespace game::services

namespace game::economy {

class EconomyController;

class ShoppingService {
 public:
  static constexpr const char* kNotEnoughGems = "Not enough gems!";
  static constexpr const char* kNoRewardAvailable = "No reward available! Please try later.";
  static constexpr const char* kRewardCancelled = "Reward cancelled by user, or unknown error.";

  using Deps = platform::di::Deps<EconomyController&, services::GameAnalytics&, services::AdsService&>;
  ShoppingService(EconomyController& economyController, services::GameAnalytics& gameAnalytics,
                  services::AdsService& adsService);

  platform::tasks::Task<PurchaseResult> RequestPurchaseAsync(const BaseProduct& product,
                                                             platform::tasks::CancellationToken token = {});

 private:
  platform::tasks::Task<PurchaseResult> Purchase(const BaseProduct& product);
  PurchaseResult BuyForRubies(const LocalForGemsProduct& product);
  platform::tasks::Task<PurchaseResult> BuyForAdvertisement(const BaseProduct& product);
  // `before` (the payment's report), then the grant; an error of either is logged and returned.
  static std::exception_ptr Grant(const BaseProduct& product, const std::function<void()>& before = {});

  EconomyController& economyController_;
  services::GameAnalytics& gameAnalytics_;
  services::AdsService& adsService_;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::economy
