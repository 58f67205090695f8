/*
 * Drives UnlockManager through reward and spend services bound to one player, and checks what
 * Unlock returns, what the callback hears and what the player holds afterwards. Every table row
 * builds a fresh Host, so coins, items and ad counts cannot leak from one case into the next. Rows
 * with an Answer leave the callback pending after Unlock and settle it through the manual ad
 * manager; the other rows must settle inside the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ShopFixture.h"
#include "common_modules/shop/UnlockManager.h"

namespace shoptest {
namespace {

// SpendOtherType binds the spend service for double costs, which must not pick up a coin good's
// cost even when that cost is 0.
enum class Service { Reward, Spend, SpendOtherType };
// None means that no ad answer is awaited, so the callback must have been heard by the time Unlock
// returns.
enum class Answer { None, Grant, Decline };

// One player with the host's services bound in the order given.
struct Host {
  explicit Host(const std::vector<Service>& order) {
    records.RegisterSaveable(std::make_unique<game::common::UserInventory>())
        .RegisterSaveable(std::make_unique<game::common::UserData>());
    for (Service s : order)
      bound.push_back(s == Service::Reward  ? static_cast<IUnlockService*>(&reward)
                      : s == Service::Spend ? static_cast<IUnlockService*>(&spend)
                                            : &otherType);
  }
  // Declaration order matters here: each member takes references to the ones above it, so they
  // must be constructed first and destroyed last.
  testsupport::TempDir dir;
  DataContainer records{dir.Path(), game::common::SaveTypes()};
  BaseUserProfileModel player{records};
  ManualRewardManager ads;
  RewardService reward{player, ads};
  SpendService<std::int32_t> spend{player};
  SpendService<double> otherType{player};
  // Non-owning pointers to the services inside this same Host; a manager built from them must not
  // be used after the Host is gone.
  std::vector<IUnlockService*> bound;
};

TEST(UnlockManager, EachWayOfUnlockingReportsOnceThroughTheCallback) {
  const std::vector<Service> both = {Service::Reward, Service::Spend};
  struct Case {
    const char* name;
    ShopGoodData good;
    std::vector<Service> services;
    double coins;  // in the wallet before
    bool owned;    // the profile already holds the good
    bool adsAvailable;
    Answer answer;
    bool handled;               // what Unlock returns
    std::vector<bool> reports;  // what the callback heard
    bool unlocked;
    double coinsAfter;
    int adsAsked;
  };
  // The return value and the report are separate: a refused spend is handled yet reports false,
  // while a good that no bound service takes returns false and still reports false once. Paying
  // 150 from 200 leaves 50; with 149 the wallet stays untouched.
  const Case cases[] = {
      {"owned", Coins("car", 150), both, 10, true, true, Answer::None, true, {true}, true, 10, 0},
      {"reward unavailable", Reward("boat"), both, 0, false, false, Answer::None, true, {false}, false, 0, 0},
      {"reward granted", Reward("boat"), both, 0, false, true, Answer::Grant, true, {true}, true, 0, 1},
      {"reward declined", Reward("boat"), both, 0, false, true, Answer::Decline, true, {false}, false, 0, 1},
      {"paid", Coins("car", 150), both, 200, false, true, Answer::None, true, {true}, true, 50, 0},
      {"spend refused", Coins("car", 150), both, 149, false, true, Answer::None, true, {false}, false, 149, 0},
      {"cost 0", Coins("car", 0), both, 0, false, true, Answer::None, true, {true}, true, 0, 0},
      {"negative cost", Coins("car", -500), both, 0, false, true, Answer::None, true, {false}, false, 0, 0},
      {"huge cost", Coins("car", INT32_MAX), both, 1e6, false, true, Answer::None, true, {false}, false, 1e6, 0},
      {"keys refused", Keys("rocket", 3), both, 0, false, true, Answer::None, true, {false}, false, 0, 0},
      {"no service of the cost's type",
       Coins("car", 0),
       {Service::SpendOtherType},
       0,
       false,
       true,
       Answer::None,
       false,
       {false},
       false,
       0,
       0},
      {"none bound", Coins("car", 0), {}, 0, false, true, Answer::None, false, {false}, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Host host(c.services);
    host.ads.available = c.adsAvailable;
    if (c.coins > 0) host.player.TryUpdateWallet(Currencies::COINS, c.coins);
    if (c.owned) host.player.AddItem(c.good.inventoryId, 1.0);
    UnlockManager manager(host.player, host.bound);

    std::vector<bool> reports;
    EXPECT_EQ(manager.Unlock(std::make_shared<ShopGoodData>(c.good), [&](bool ok) { reports.push_back(ok); }),
              c.handled);
    if (c.answer != Answer::None) {
      // The order is the point: nothing may be heard before the first answer. After a decline, the
      // extra true would add a second report and unlock the boat if it were not dropped.
      EXPECT_TRUE(reports.empty()) << "the reward is awaited";
      host.ads.Answer(c.answer == Answer::Grant);
      host.ads.Answer(true);  // a second answer is dropped
    }
    EXPECT_EQ(reports, c.reports);
    EXPECT_EQ(host.ads.asked, c.adsAsked);
    EXPECT_EQ(host.player.HasItem(c.good.inventoryId), c.unlocked);
    EXPECT_EQ(host.player.GetCurrencyCount(Currencies::COINS), c.coinsAfter);
  }
}

TEST(UnlockManager, AMissingCallbackIsSkippedAndARewardAfterTheServiceIsGoneIsDropped) {
  Host host({Service::Spend});
  UnlockManager manager(host.player, host.bound);
  EXPECT_TRUE(manager.Unlock(std::make_shared<ShopGoodData>(Coins("free", 0)), nullptr));
  EXPECT_TRUE(host.player.HasItem("free"));

  // Declared outside the block so that a late callback would still have a valid vector to write to
  // and the test could see it.
  std::vector<bool> reports;
  {
    RewardService shortLived(host.player, host.ads);
    UnlockManager local(host.player, {&shortLived});
    EXPECT_TRUE(local.Unlock(std::make_shared<ShopGoodData>(Reward("boat")), [&](bool ok) { reports.push_back(ok); }));
  }
  // The ad is answered after both the service and its manager are destroyed while the request was
  // pending.
  host.ads.Answer(true);
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(host.player.HasItem("boat"));
}

}  // namespace
}  // namespace shoptest
