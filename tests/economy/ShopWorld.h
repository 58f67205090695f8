#pragma once
// The shop over the economy rig (EconomyWorld.h): the purchase controller, the catalogue and the shop
// service as ShopInstaller binds them, on the shipped product assets and remote documents unless a
// test gives its own, plus builders of those documents.
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "economy/BaseProductLocalData.h"
#include "economy/EconomyWorld.h"
#include "economy/ProductsDataProvider.h"
#include "economy/PurchaseController.h"
#include "economy/ShopInstaller.h"
#include "economy/ShoppingService.h"
#include "platform/json/Readers.h"
#include "services/ads/AdsService.h"
#include "services/ads/IAdsAdapter.h"

namespace shoptest {

using game::economy::BaseProductLocalData;
using game::economy::ProductLocalDataList;

// The designer's product assets as the game ships them.
inline ProductLocalDataList ShippedProducts() {
  game::economy::ShopInstaller::Settings settings;
  const auto text = platform::core::ReadTextFile(testsupport::ContentDir() / "Shop/ShopProducts.json");
  EXPECT_TRUE(text && platform::json::ReadExact(*text, settings));
  return settings.products;
}

// Remote documents of a test: "products_remote_data" and "multipliers_duration" as the remote
// defaults' asset holds them (JSON texts inside the asset's JSON).
struct Documents {
  nlohmann::json coins = nlohmann::json::array();
  nlohmann::json multipliers = nlohmann::json::array();
  nlohmann::json durations = nlohmann::json::array();

  Documents& Coins(const std::string& id, double price, int hours) {
    coins.push_back({{"Id", id}, {"CrystalPrice", price}, {"HoursCount", hours}});
    return *this;
  }
  Documents& Multiplier(const std::string& id, double price, int multiplier, bool rewarded) {
    multipliers.push_back({{"Id", id}, {"CrystalPrice", price}, {"Multiplier", multiplier}, {"IsRewarded", rewarded}});
    return *this;
  }
  Documents& Duration(const std::string& id, int seconds) {
    durations.push_back({{"Id", id}, {"Duration", seconds}});
    return *this;
  }
  std::string AssetPatch() const {
    const nlohmann::json products = {{"Coins", coins}, {"IncomeMultipliers", multipliers}};
    const nlohmann::json values = {{"Values", durations}};
    return nlohmann::json{{"productsRemoteData", products.dump()}, {"multipliersDuration", values.dump()}}.dump();
  }
};

// Local assets named after their ids.
inline ProductLocalDataList Assets(std::initializer_list<const char*> ids) {
  ProductLocalDataList list;
  for (const char* id : ids) list.push_back(BaseProductLocalData{std::string("Product ") + id, id});
  return list;
}

// The advertisement SDK as the shop sees it through the service: a rewarded video is available unless
// the test says otherwise, and a show ends when the test calls End, the way the test set it up.
class FakeAdsAdapter : public game::services::IAdsAdapter {
 public:
  enum class Outcome { RewardThenClose, CloseOnly, Fail };
  bool rewardedAvailable = true;
  bool throwOnAvailability = false;
  Outcome outcome = Outcome::RewardThenClose;
  int shows = 0;

  void Initialize() override {}
  void ShareData(bool) override {}
  bool IsInterstitialReady() const override { return false; }
  bool IsRewardedAvailable() const override {
    if (throwOnAvailability) throw std::runtime_error("the ad SDK broke");
    return rewardedAvailable;
  }
  void ShowInterstitial() override {}
  void ShowRewarded() override { ++shows; }
  void LoadInterstitial() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}
  void ShowBanner() override {}
  void LoadBanner(game::services::BannerSize, int) override {}

  // The running show ends.
  void End() {
    RewardedStartEvent.Raise();
    switch (outcome) {
      case Outcome::RewardThenClose:
        RewardedRewardedEvent.Raise();
        RewardedCloseEvent.Raise();
        break;
      case Outcome::CloseOnly:
        RewardedCloseEvent.Raise();
        break;
      case Outcome::Fail:
        RewardedFailedEvent.Raise("no fill");
        break;
    }
  }
};

// The economy rig with the shop on it, started.
class ShopLaunch {
 public:
  // `documents` empty: the shipped remote defaults.
  ShopLaunch(economytest::EconomyEnv& env, ProductLocalDataList assets = ShippedProducts(),
             const Documents* documents = nullptr)
      : game(env, {}, documents ? documents->AssetPatch() : std::string()),
        purchases(*game.data, *game.economy, game.profile),
        catalogue(assets, game.remote, purchases),
        ads(adapter, game.remote, *game.analytics),
        shop(*game.economy, *game.analytics, ads) {
    ads.Initialize();
    game.Start();
    catalogue.Initialize();
  }

  // The catalogue's ids in order.
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& p : catalogue.GetAll()) ids.push_back(p->Id());
    return ids;
  }
  const game::economy::BaseProduct& Product(const std::string& id) const {
    return catalogue.First([&](const game::economy::BaseProduct& p) { return p.Id() == id; });
  }
  // Buys and returns the result, which must be there without waiting for a frame.
  game::economy::PurchaseResult Buy(const game::economy::BaseProduct& product) {
    platform::tasks::Task<game::economy::PurchaseResult> task = shop.RequestPurchaseAsync(product);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    return task.IsCompletedSuccessfully() ? task.Result()
                                          : game::economy::PurchaseResult::FromKnownError("pending", false);
  }

  economytest::EconomyLaunch game;
  game::economy::PurchaseController purchases;
  game::economy::ProductsDataProvider catalogue;
  FakeAdsAdapter adapter;
  game::services::AdsService ads;
  game::economy::ShoppingService shop;
};

}  // namespace shoptest
