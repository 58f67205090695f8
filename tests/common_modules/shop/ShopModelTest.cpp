/*
 * Checks the shop's model against a real player profile: which goods it lists, how it groups and
 * locks them, and when it tells its subscribers to refresh. A test loads an inventory, changes the
 * profile or the model, then reads the model back and compares the number of updates. Initialize
 * makes the model follow the profile, so a newly owned good reloads the list; Dispose ends this
 * and drops the subscribers. The last test adds a controller and a reward source answered by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "common_modules/shop/ShopController.h"
#include "common_modules/shop/ShopModel.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace shoptest {
namespace {

std::vector<std::string> Ids(const std::vector<ShopItemPtr>& items) {
  std::vector<std::string> ids;
  for (const auto& item : items) ids.push_back(item->InventoryId());
  return ids;
}

class ShopModelTest : public ProfileTest {
 protected:
  // This body runs after the members below are built, so `inventories` and `model` are created
  // over an empty configuration, and the tests rely on the goods being looked up later, at load
  // time.
  ShopModelTest() {
    configuration.Inventories = {
        Inventory("hats", {Coins("default_item", 0, false), Coins("cap", 150), Reward("crown"), Coins("beret", 90),
                           Keys("helmet", 2), Coins("bandana", 0, false), Reward("tiara")}),
        Inventory("shoes", {Coins("boots", 40)}),
    };
  }
  // Each of the next members is built over the one before it, so their order has to stay.
  ShopConfiguration configuration;
  ShopInventories inventories{configuration};
  ShopModel model{profile, inventories};
  int updates = 0;
  // Counts updates from the moment it is called. Tests that call it after Initialize leave the
  // first load out, and after Dispose it has to be called again because the subscriber is gone.
  void Count() {
    model.OnInventoryUpdated.Add([this] { ++updates; });
  }
};

TEST_F(ShopModelTest, AReloadCopiesTheGoodsLockedByOwnershipAndGroupsThemByKindInOrder) {
  profile.AddItem("cap", 0.0);  // held with a count of 0 still counts
  Count();
  model.Initialize("hats");
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Ids(model.Inventory()),
            (std::vector<std::string>{"default_item", "cap", "crown", "beret", "helmet", "bandana", "tiara"}));
  std::vector<std::pair<std::int32_t, std::vector<std::string>>> groups;
  // The keys are the kinds as numbers: 0 for coins, 1 for rewards, 2 for keys. Inside a group the
  // goods keep their configured order, so beret follows cap although crown stands between them in
  // the inventory.
  for (const auto& [kind, items] : model.Categorized()) groups.push_back({kind, Ids(items)});
  EXPECT_EQ(groups, (std::vector<std::pair<std::int32_t, std::vector<std::string>>>{
                        {0, {"default_item", "cap", "beret", "bandana"}}, {1, {"crown", "tiara"}}, {2, {"helmet"}}}));
  std::vector<bool> locked;
  for (const auto& item : model.Inventory()) locked.push_back(item->IsLocked());
  EXPECT_EQ(locked, (std::vector<bool>{false, false, true, true, true, false, true}))
      << "configured-free goods are never locked, held ones are unlocked";
  EXPECT_EQ(Ids(model.LockedForRewardItems()), (std::vector<std::string>{"crown", "tiara"}));
  EXPECT_EQ(Ids(model.GetCategoryItems(2)), std::vector<std::string>{"helmet"});

  // Following the profile: an unlock reloads (new copies, old ones stay valid); equipping does not.
  const ShopItemPtr oldCap = model.Inventory()[1];
  // `oldCap` shares ownership of its item, so it can still be read after the reload has replaced
  // the list. Index 3 is the beret.
  profile.AddItem("beret");
  EXPECT_EQ(updates, 2);
  EXPECT_FALSE(model.Inventory()[3]->IsLocked());
  EXPECT_NE(model.Inventory()[1], oldCap);
  EXPECT_EQ(oldCap->InventoryId(), "cap");
  profile.EquipItem("hats", "beret");
  EXPECT_EQ(updates, 2);
}

TEST_F(ShopModelTest, TheSelectedItemIsTheEquippedOneAndOnlyOwnedUnlockedGoodsAreEquipped) {
  model.Initialize("hats");
  ASSERT_TRUE(model.SelectedItem());
  EXPECT_EQ(model.SelectedItem()->InventoryId(), "default_item") << "nothing equipped yet";

  const auto select = [&](const std::string& id) {
    for (const auto& item : model.Inventory())
      if (item->InventoryId() == id) model.SetSelectedItem(item);
  };
  select("bandana");  // configured free, but the player does not hold it
  EXPECT_EQ(profile.GetEquippedItemId("hats"), "default_item");
  select("cap");  // locked
  EXPECT_EQ(profile.GetEquippedItemId("hats"), "default_item");
  profile.AddItem("bandana");
  select("bandana");
  EXPECT_EQ(profile.GetEquippedItemId("hats"), "bandana");
  EXPECT_EQ(model.SelectedItem()->InventoryId(), "bandana");

  // The shoes inventory holds just boots, so neither an equipped good nor the default_item
  // fallback is found and the selection is null.
  model.LoadCategoryInventory("shoes");
  EXPECT_EQ(model.SelectedItem(), nullptr) << "no good of the inventory is equipped, none is default_item";
  EXPECT_EQ(profile.GetEquippedItemId("hats"), "bandana") << "each inventory keeps its own entry";
}

TEST_F(ShopModelTest, UnknownInventoriesAndKindsChangeNothing) {
  model.Initialize("hats");
  Count();
  platform::log::LogCapture log;
  model.LoadCategoryInventory("gloves");
  EXPECT_TRUE(log.Contains("no inventory \"gloves\"", platform::log::Level::Error));
  EXPECT_EQ(model.CurrentInventoryCategoryId(), "hats");
  EXPECT_EQ(model.Inventory().size(), 7u);
  EXPECT_EQ(updates, 0);

  // The failed load must leave the model following the profile under "hats": if the id had
  // switched to "gloves", the cap equipped here would not become the selected item.
  profile.AddItem("cap");
  profile.EquipItem("hats", "cap");
  ASSERT_TRUE(model.SelectedItem());
  EXPECT_EQ(model.SelectedItem()->InventoryId(), "cap");
  EXPECT_EQ(profile.GetEquippedItemId("gloves"), "default_item") << "nothing stored under the unknown id";

  EXPECT_THROW((void)model.GetCategoryItems(7), std::out_of_range);
  EXPECT_EQ(model.Categorized().Entries().size(), 3u) << "asking for a missing kind inserts nothing";
}

TEST_F(ShopModelTest, DisposeClosesTheModelAndTheSameInventoryLoadsAgain) {
  model.Initialize("hats");
  Count();
  model.LoadCategoryInventory("hats");
  EXPECT_EQ(updates, 0) << "the current inventory is not loaded again";

  model.Dispose();
  EXPECT_FALSE(model.CurrentInventoryCategoryId());
  // Two things could raise the count here, a model still following the profile or a subscriber
  // that was kept; zero rules out an update reaching the counter through them.
  profile.AddItem("cap");
  EXPECT_EQ(updates, 0) << "a closed model neither follows the profile nor keeps subscribers";

  Count();
  model.Initialize("hats");
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(model.Inventory()[1]->IsLocked());
  // Initialize added 1 and this unlock adds 1. A subscription left from before Dispose would
  // reload twice and give 3.
  profile.AddItem("beret");
  EXPECT_EQ(updates, 2) << "one subscription to the profile, not two";
}

TEST_F(ShopModelTest, AModelDestroyedWhileOpenLeavesTheProfile) {
  {
    // The model goes out of scope without Dispose, so its destructor has to unsubscribe from the
    // profile, which lives on.
    ShopModel open(profile, inventories);
    open.Initialize("hats");
  }
  EXPECT_TRUE(profile.AddItem("cap"));  // would reach the destroyed model otherwise
}

TEST_F(ShopModelTest, RandomRewardUnlocksOneOfTheLockedRewardGoods) {
  ManualRewardManager ads;
  // The manager gets a pointer to `reward`, so the service is declared first and destroyed after
  // it.
  RewardService reward(profile, ads);
  UnlockManager unlock(profile, {&reward});
  ShopController controller(model, unlock);
  model.Initialize("shoes");
  controller.UnlockRandomWithReward();
  EXPECT_EQ(ads.asked, 0) << "no locked reward good: nothing happens";

  model.LoadCategoryInventory("hats");
  profile.AddItem("crown");
  // With crown owned, tiara is the one candidate left, so the result does not depend on the seed.
  platform::core::SetRandom(std::make_unique<platform::core::Random>(7));
  controller.UnlockRandomWithReward();
  ASSERT_EQ(ads.asked, 1);
  // The unlock waits for the advertisement's answer; until this call the request is merely
  // pending.
  ads.Answer(true);
  EXPECT_TRUE(profile.HasItem("tiara")) << "the one locked reward good is always the pick";
}

}  // namespace
}  // namespace shoptest
