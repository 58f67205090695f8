/*
 * Exercises the wallet, item and equipment calls of a profile model whose data lives in the
 * UserInventory and UserData records of a DataContainer. The fixture registers both records and
 * counts the three events, so a test sees the stored value as well as the announcement. What
 * reaches the disk is checked by saving, waiting for the writes and opening a second container on
 * the same folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "common/SaveTypes.h"
#include "support/TestEnvironment.h"

using game::common::BaseUserProfileModel;
using game::common::Currencies;
using game::common::DataContainer;
using game::common::SaveTypes;
using game::common::UserData;
using game::common::UserInventory;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class BaseUserProfileModelTest : public ::testing::Test {
 protected:
  BaseUserProfileModelTest() {
    // The profile is built before the records are registered; this works because it looks them up
    // when it is called.
    container.RegisterSaveable(std::make_unique<UserInventory>()).RegisterSaveable(std::make_unique<UserData>());
    profile.OnWalletUpdated.Add([this] { ++walletEvents; });
    profile.OnInventoryUpdated.Add([this] { ++inventoryEvents; });
    profile.OnDataUpdated.Add([this](UserData& data) {
      ++dataEvents;
      // The address is kept so that a test can prove the event passes the container's own record.
      lastData = &data;
    });
  }

  // Declared first and so destroyed last: the folder is still there while the container finishes
  // its writes, and the container outlives the profile that refers to it.
  testsupport::TempDir dir;
  DataContainer container{dir.Path() / "Saves", SaveTypes()};
  BaseUserProfileModel profile{container};
  int walletEvents = 0;
  int inventoryEvents = 0;
  int dataEvents = 0;
  UserData* lastData = nullptr;
};

}  // namespace

TEST_F(BaseUserProfileModelTest, NewPlayerHasNothing) {
  EXPECT_EQ(profile.GetCurrencyCount(Currencies::COINS), 0.0);
  EXPECT_EQ(profile.GetCurrencyCount("ruby"), 0.0);
  EXPECT_FALSE(profile.HasItem(Currencies::COINS));
  // The default item counts as owned although the inventory has no entry for it.
  EXPECT_TRUE(profile.HasItem(BaseUserProfileModel::DEFAULT_ITEM_ID));
  // Asking for a count or for ownership must not create an entry.
  EXPECT_TRUE(container.GetData<UserInventory>().InventoryItems().empty());
}

// Every change of the wallet: start amount (none = no entry), change, outcome.
TEST_F(BaseUserProfileModelTest, WalletChangesAreAcceptedOrRefused) {
  const struct {
    const char* name;
    // Optional, because a missing entry and an entry of 0 are different states: HasItem is false
    // for the first and true for the second.
    std::optional<double> start;
    double amount;
    bool accepted;
    std::optional<double> stored;  // none: no entry afterwards
  } cases[] = {
      {"spend all", 5, -5, true, 0},
      {"spend one more than held", 4, -5, false, 4},
      {"first spend", std::nullopt, -1, false, 0},  // the refused spend still enters the id with 0
      {"zero on an empty wallet", std::nullopt, 0, true, 0},
      {"credit", 2, 10.25, true, 12.25},
      {"huge credit", 1e300, 1e300, true, 2e300},
      {"NaN", 3, kNaN, false, 3},
      {"NaN on an empty wallet", std::nullopt, kNaN, false, std::nullopt},
      {"infinity", 3, kInf, false, 3},
      {"minus infinity", 3, -kInf, false, 3},
      {"sum past the largest double", 1.7e308, 1.7e308, false, 1.7e308},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& inventory = container.GetData<UserInventory>();
    // Empties the inventory so that no case sees the amount left by the one before.
    inventory.InitDefaultData();
    if (c.start) {
      ASSERT_TRUE(inventory.TryUpdateItem("ruby", *c.start));
    }
    // Cleared after the start amount is set, so that only the change under test is counted.
    walletEvents = 0;

    EXPECT_EQ(profile.TryUpdateWallet("ruby", c.amount), c.accepted);
    // A refused change is silent, even the first spend that leaves an entry of 0 behind.
    EXPECT_EQ(walletEvents, c.accepted ? 1 : 0);
    EXPECT_EQ(profile.HasItem("ruby"), c.stored.has_value());
    if (c.stored) {
      EXPECT_EQ(profile.GetCurrencyCount("ruby"), *c.stored);
    }
    // Holds for the overflow row as well: 1.7e308 + 1.7e308 is past the largest double and would
    // be infinity, so the sum has to be checked and not just the amount.
    for (const auto& [id, amount] : inventory.InventoryItems()) EXPECT_TRUE(std::isfinite(amount)) << id;
  }
}

TEST_F(BaseUserProfileModelTest, RefusedAmountsNeverReachTheFile) {
  ASSERT_TRUE(profile.TryUpdateWallet(Currencies::COINS, 100));
  EXPECT_FALSE(profile.TryUpdateWallet(Currencies::COINS, kNaN));
  EXPECT_FALSE(profile.AddItem("hammer", kInf));
  container.Save();
  // Save leaves the disk work to a writer, so the second container must not read before this
  // returns.
  container.WaitForWrites();

  DataContainer again(dir.Path() / "Saves", SaveTypes());
  again.RegisterSaveable(std::make_unique<UserInventory>());
  const auto& items = again.GetData<UserInventory>().InventoryItems();
  // The whole map is compared, which also shows that the refused \"hammer\" left no entry.
  EXPECT_EQ(items, (UserInventory::Items{{"coins", 100.0}}));
}

TEST_F(BaseUserProfileModelTest, ResetWalletZeroesAndAnnounces) {
  // Resetting a currency that was never held enters it with 0 and still raises the event.
  profile.ResetWallet(Currencies::KEYS);
  EXPECT_EQ(walletEvents, 1);
  EXPECT_TRUE(profile.HasItem(Currencies::KEYS));
  ASSERT_TRUE(profile.TryUpdateWallet(Currencies::KEYS, 7));
  profile.ResetWallet(Currencies::KEYS);
  EXPECT_EQ(profile.GetCurrencyCount(Currencies::KEYS), 0.0);
  // Two resets and one accepted update.
  EXPECT_EQ(walletEvents, 3);
}

TEST_F(BaseUserProfileModelTest, AddItemHasNoLowerBound) {
  EXPECT_TRUE(profile.AddItem("hammer"));
  EXPECT_TRUE(profile.AddItem("hammer", -3.5));
  // The amount defaults to 1, so the two calls give 1 - 3.5 = -2.5; the wallet would have refused
  // going below 0.
  EXPECT_EQ(profile.GetCurrencyCount("hammer"), -2.5);
  EXPECT_TRUE(profile.HasItem("hammer"));
  EXPECT_EQ(inventoryEvents, 2);
  EXPECT_EQ(walletEvents, 0);

  EXPECT_FALSE(profile.AddItem("saw", kNaN));
  EXPECT_FALSE(profile.HasItem("saw"));
  EXPECT_EQ(inventoryEvents, 2);
}

TEST_F(BaseUserProfileModelTest, ItemOwnedAtZeroStillCounts) {
  ASSERT_TRUE(profile.TryUpdateWallet("ticket", 1));
  ASSERT_TRUE(profile.TryUpdateWallet("ticket", -1));
  // Ownership follows the entry and not the amount, so spending the last ticket keeps it.
  EXPECT_TRUE(profile.HasItem("ticket"));
}

TEST_F(BaseUserProfileModelTest, EquippingStoresTheItemAndAnnouncesTheRecord) {
  EXPECT_EQ(profile.GetEquippedItemId("hat"), "default_item");
  EXPECT_EQ(profile.CurrentItemId(), "default_item");

  profile.EquipItem("hat", "red_hat");
  // A slot holds one item, so the second call replaces the first, and each call raises its own
  // event.
  profile.EquipItem("hat", "blue_hat");
  EXPECT_EQ(profile.GetEquippedItemId("hat"), "blue_hat");
  EXPECT_EQ(dataEvents, 2);
  EXPECT_EQ(lastData, &container.GetData<UserData>());

  profile.SetCurrentItemId("skin_3");
  EXPECT_EQ(profile.CurrentItemId(), "skin_3");
  // The current item is stored in the same map as the equipped ones, under the key
  // \"current_item\".
  EXPECT_EQ(container.GetData<UserData>().EquippedItemIds.at("current_item"), "skin_3");
  EXPECT_EQ(dataEvents, 3);
}

TEST_F(BaseUserProfileModelTest, WorksOnTheRecordsTheContainerSaves) {
  ASSERT_TRUE(profile.TryUpdateWallet(Currencies::COINS, 40));
  container.GetData<UserInventory>().InitDefaultData();  // the live record, not a copy
  EXPECT_EQ(profile.GetCurrencyCount(Currencies::COINS), 0.0);

  ASSERT_TRUE(profile.TryUpdateWallet(Currencies::COINS, 12));
  profile.EquipItem("hat", "cap");
  container.Save();
  container.WaitForWrites();
  DataContainer again(dir.Path() / "Saves", SaveTypes());
  // Both records are registered again before the model is used, since a container loads a record's
  // file at registration.
  again.RegisterSaveable(std::make_unique<UserInventory>()).RegisterSaveable(std::make_unique<UserData>());
  BaseUserProfileModel reloaded(again);
  EXPECT_EQ(reloaded.GetCurrencyCount(Currencies::COINS), 12.0);
  EXPECT_EQ(reloaded.GetEquippedItemId("hat"), "cap");
}

TEST(BaseUserProfileModel, FailsBeforeTheRecordsAreRegistered) {
  testsupport::TempDir dir;
  DataContainer container(dir.Path(), SaveTypes());
  // Building the model on an empty container is allowed; the lookup inside each call is what
  // throws.
  BaseUserProfileModel profile(container);
  EXPECT_THROW(profile.GetCurrencyCount(Currencies::COINS), std::logic_error);
  EXPECT_THROW(profile.EquipItem("hat", "cap"), std::logic_error);
}
