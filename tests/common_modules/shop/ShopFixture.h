#pragma once
// Shared pieces of the library shop tests: a profile over a temporary save folder, goods and
// inventories written in one line each, a reward manager the test answers by hand, and the concrete
// unlock services a host would write.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "common/SaveTypes.h"
#include "common_modules/shop/ShopConfiguration.h"
#include "common_modules/shop/UnlockServices.h"
#include "support/TestEnvironment.h"

namespace shoptest {

using namespace game::common_modules::shop;
using game::common::BaseUserProfileModel;
using game::common::Currencies;
using game::common::DataContainer;

inline ShopGoodData Good(std::string id, ShopCategory category, std::int32_t cost, std::string currency,
                         bool locked = true) {
  ShopGoodData good;
  good.inventoryId = std::move(id);
  good.category = category;
  good.cost = cost;
  good.currencyType = std::move(currency);
  good.isLocked = locked;
  good.icon = "icon_" + good.inventoryId;
  return good;
}
inline ShopGoodData Coins(std::string id, std::int32_t cost, bool locked = true) {
  return Good(std::move(id), ShopCategory::UnlockForCoins, cost, std::string(Currencies::COINS), locked);
}
inline ShopGoodData Reward(std::string id) {
  return Good(std::move(id), ShopCategory::UnlockAsReward, 0, std::string(Currencies::REWARD));
}
inline ShopGoodData Keys(std::string id, std::int32_t cost) {
  return Good(std::move(id), ShopCategory::UnlockWithKeys, cost, std::string(Currencies::KEYS));
}
inline ShopInventory Inventory(std::string id, std::vector<ShopGoodData> goods) {
  ShopInventory inventory;
  inventory.categoryId = std::move(id);
  inventory.inventory = std::move(goods);
  return inventory;
}

// A rewarded-advertisement source whose answers the test gives (Answer), or that is unavailable.
class ManualRewardManager : public IRewardManager {
 public:
  bool available = true;
  int asked = 0;
  std::function<void(bool)> pending;

  bool IsRewardAvailable() const override { return available; }
  void GetReward(std::function<void(bool)> handler) override {
    ++asked;
    pending = std::move(handler);
  }
  void Answer(bool rewarded) {
    if (pending) pending(rewarded);
  }
};

class RewardService : public BaseUnlockWithRewardService {
 public:
  using BaseUnlockWithRewardService::BaseUnlockWithRewardService;
  std::shared_ptr<game::common::IInventoryItem> ConvertGoodToInventory(const IShopItem&) override { return nullptr; }
};

template <class T>
class SpendService : public BaseUnlockWithSpendableService<T> {
 public:
  using BaseUnlockWithSpendableService<T>::BaseUnlockWithSpendableService;
  std::shared_ptr<game::common::IInventoryItem> ConvertGoodToInventory(const IShopItem&) override { return nullptr; }
};

// A profile over a fresh save folder.
class ProfileTest : public ::testing::Test {
 protected:
  ProfileTest() {
    container.RegisterSaveable(std::make_unique<game::common::UserInventory>())
        .RegisterSaveable(std::make_unique<game::common::UserData>());
  }
  testsupport::TempDir dir;
  DataContainer container{dir.Path() / "Saves", game::common::SaveTypes()};
  BaseUserProfileModel profile{container};
};

}  // namespace shoptest
