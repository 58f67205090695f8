/*
 * Checks how the shop catalogue is built from remote product documents joined by id to local
 * assets, and how it is searched. ShopLaunch builds the catalogue in its constructor, so a test
 * prepares its assets and documents first and then reads the finished products. The remote
 * documents set which products exist, their order and their numbers; the assets supply the names.
 * An entry that cannot be sold is dropped on its own with a logged error, and a later remote
 * update leaves the catalogue as it is.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/GameRemoteConfig.h"
#include "economy/BaseProduct.h"
#include "economy/ShopWorld.h"
#include "platform/core/Log.h"

namespace {

using economytest::EconomyEnv;
using game::economy::BaseProduct;
using game::economy::CoinsLocalForGemsProduct;
using game::economy::IncomeMultiplierLocalForGemsProduct;
using game::economy::LocalForGemsProduct;
using shoptest::Assets;
using shoptest::Documents;
using shoptest::ShopLaunch;

// What the shipped assets and the remote defaults make: the three coin packs, then the three income
// multipliers, each in document order; every remote id has its asset and every asset is on sale; the
// x5 offer is the rewarded one.
TEST(ProductsDataProvider, TheShippedCatalogueListsCoinPacksThenMultipliersInDocumentOrder) {
  EconomyEnv env;
  // Products are rejected while ShopLaunch is constructed, so the capture has to exist before it
  // to see those errors.
  platform::log::LogCapture log;
  ShopLaunch shop(env);
  const std::vector<std::string> ids = {"coins_pack_1", "coins_pack_2", "coins_pack_3", "x5", "x2", "x3"};
  EXPECT_EQ(shop.Ids(), ids);
  EXPECT_FALSE(log.Contains("", platform::log::Level::Error)) << "no product is left out";

  const auto assets = shoptest::ShippedProducts();
  // A remote entry without an asset would be missing from the ids checked above; equal sizes then
  // rule out the reverse, an asset that no remote entry uses.
  EXPECT_EQ(assets.size(), ids.size()) << "no asset without a product";
  EXPECT_LE(assets.size(), game::economy::ProductsDataProvider::kCapacity);
  std::set<std::string> names;
  for (const auto& asset : assets) names.insert(asset.Name());
  EXPECT_EQ(names.size(), assets.size()) << "every product has a name of its own";

  int coinPacks = 0;
  int multipliers = 0;
  int rewarded = 0;
  for (const auto& product : shop.catalogue.GetAll()) {
    coinPacks += dynamic_cast<const CoinsLocalForGemsProduct*>(product.get()) ? 1 : 0;
    multipliers += dynamic_cast<const IncomeMultiplierLocalForGemsProduct*>(product.get()) ? 1 : 0;
    rewarded += product->IsRewarded() ? 1 : 0;
    EXPECT_FALSE(product->Name().empty()) << product->Id();
  }
  EXPECT_EQ(coinPacks, 3);
  EXPECT_EQ(multipliers, 3);
  EXPECT_EQ(rewarded, 1);
  EXPECT_TRUE(shop.Product("x5").IsRewarded());
}

// Hours become seconds of income; a duration becomes whole minutes, the remainder dropped, and the
// bonus runs those minutes. A rewarded multiplier keeps its price, which it is not charged.
TEST(ProductsDataProvider, HoursAndDurationsBecomeSecondsAndWholeMinutes) {
  EconomyEnv env;
  Documents docs;
  // The four-hour pack comes before the one-hour pack and x5 before x2, so a catalogue sorted by
  // id, price or hours would fail the order check below.
  docs.Coins("c4", 35, 4)
      .Coins("c1", 10, 1)
      .Multiplier("x5", 12, 5, true)
      .Multiplier("x2", 20, 2, false)
      .Multiplier("x3", 30, 3, false)
      .Duration("x5", 5430)
      .Duration("x2", 60)
      .Duration("x3", 119);
  ShopLaunch shop(env, Assets({"c4", "c1", "x5", "x2", "x3"}), &docs);
  ASSERT_EQ(shop.Ids(), (std::vector<std::string>{"c4", "c1", "x5", "x2", "x3"}));

  const auto& four = dynamic_cast<const CoinsLocalForGemsProduct&>(shop.Product("c4"));
  EXPECT_EQ(four.HoursCount(), 4);
  EXPECT_EQ(four.TimeAmount(), 14400.0);
  EXPECT_EQ(four.CrystalPrice(), 35.0);
  EXPECT_FALSE(four.IsRewarded());

  struct Case {
    const char* id;
    int minutes;
    int duration;
    int multiplier;
    bool rewarded;
    double price;
  };
  // 5430 s is 90 full minutes and 30 s, so the bonus runs 90 x 60 = 5400 s; 119 s keeps one minute
  // and runs 60 s.
  const Case cases[] = {{"x5", 90, 5400, 5, true, 12}, {"x2", 1, 60, 2, false, 20}, {"x3", 1, 60, 3, false, 30}};
  for (const Case& c : cases) {
    const auto& m = dynamic_cast<const IncomeMultiplierLocalForGemsProduct&>(shop.Product(c.id));
    EXPECT_EQ(m.MinutesCount(), c.minutes) << c.id;
    EXPECT_EQ(m.Duration(), c.duration) << c.id;
    EXPECT_EQ(m.Multiplier(), c.multiplier) << c.id;
    EXPECT_EQ(m.IsRewarded(), c.rewarded) << c.id;
    EXPECT_EQ(m.CrystalPrice(), c.price) << c.id;
    EXPECT_EQ(m.Name(), std::string("Product ") + c.id);
  }
}

// A remote product that cannot be sold is left out with its reason; the rest of the catalogue is
// built as usual.
TEST(ProductsDataProvider, AProductThatCannotBeSoldIsLeftOutWithItsReason) {
  struct Case {
    const char* name;
    Documents bad;  // added to a good coin pack "c" and a good multiplier "m"
    const char* logged;
  };
  // The duration row sits right at its limit: 59 s is 0 whole minutes and is refused, whereas 60 s
  // is accepted as 1 minute in the test above.
  const Case cases[] = {
      {"no local asset", Documents().Coins("nope", 10, 1), "Local product with nope ID doesn't found"},
      {"no duration", Documents().Multiplier("x9", 10, 9, false), "Income multiplier x9 has no"},
      {"a negative price", Documents().Coins("bad", -5, 1), "its price -5 is not a price"},
      {"no hours", Documents().Coins("bad", 10, 0), "0 hours of income"},
      {"a multiplier of 0", Documents().Multiplier("bad", 10, 0, false).Duration("bad", 600), "multiplier 0"},
      {"a negative multiplier", Documents().Multiplier("bad", 10, -2, true).Duration("bad", 600), "multiplier -2"},
      {"a duration under a minute", Documents().Multiplier("bad", 10, 2, false).Duration("bad", 59), "run 59 s"},
      {"a rewarded one with a negative price", Documents().Multiplier("bad", -1, 2, true).Duration("bad", 600),
       "is not a price"},
  };
  for (const Case& c : cases) {
    EconomyEnv env;
    platform::log::LogCapture log;
    Documents docs = c.bad;
    // The good pack goes in front of a bad coin entry and the good multiplier after a bad
    // multiplier, so the expected list shows that entries on either side of a rejected one
    // survive.
    docs.coins.insert(docs.coins.begin(), Documents().Coins("c", 10, 1).coins[0]);
    docs.Multiplier("m", 20, 2, false).Duration("m", 600);
    // Assets exist for bad and x9, so those rows fail for the reason under test; nope is the one
    // id without an asset.
    ShopLaunch shop(env, Assets({"c", "m", "bad", "x9"}), &docs);
    EXPECT_EQ(shop.Ids(), (std::vector<std::string>{"c", "m"})) << c.name;
    EXPECT_TRUE(log.Contains(c.logged, platform::log::Level::Error)) << c.name;
  }
}

TEST(ProductsDataProvider, SingleOrDefaultFindsTheOneProductAndRefusesAnAmbiguousId) {
  EconomyEnv env;
  Documents docs;
  // Both remote entries share the one asset named twice, and both enter the catalogue, as a
  // repeated id is not rejected: c is at index 0, twice at 1 and 2.
  docs.Coins("c", 10, 1).Coins("twice", 10, 1).Coins("twice", 20, 2);
  ShopLaunch shop(env, Assets({"c", "twice"}), &docs);
  auto id = [](std::string wanted) { return [wanted](const BaseProduct& p) { return p.Id() == wanted; }; };
  EXPECT_EQ(shop.catalogue.SingleOrDefault(id("c")), &shop.Product("c"));
  EXPECT_EQ(shop.catalogue.SingleOrDefault(id("none")), nullptr);
  EXPECT_THROW(shop.catalogue.SingleOrDefault(id("twice")), std::logic_error);
  EXPECT_EQ(&shop.catalogue.First(id("twice")), shop.catalogue.GetAll()[1].get()) << "the first of them";
  // Unlike SingleOrDefault, First has no null result and throws when nothing matches, so the rig's
  // Product helper throws for an unknown id as well.
  EXPECT_THROW(shop.catalogue.First(id("none")), std::logic_error);
  ASSERT_NE(shop.catalogue.FindProductLocalData("twice"), nullptr);
  EXPECT_EQ(shop.catalogue.FindProductLocalData("twice")->Name(), "Product twice");
  EXPECT_EQ(shop.catalogue.FindProductLocalData("none"), nullptr);
}

// The catalogue is made from the documents of its start; a later remote update does not change it.
TEST(ProductsDataProvider, TheCatalogueKeepsTheDocumentsOfItsStart) {
  EconomyEnv env;
  ShopLaunch shop(env);
  const std::vector<std::string> before = shop.Ids();
  const double price = dynamic_cast<const LocalForGemsProduct&>(shop.Product("coins_pack_1")).CrystalPrice();
  shop.game.Update({{"products_remote_data",
                     std::string(R"({"Coins": [{"Id": "coins_pack_1", "CrystalPrice": 1, "HoursCount": 9}]})")}});
  // Without this check, an update that was refused would also leave the catalogue unchanged and
  // the test would pass without proving anything.
  ASSERT_EQ(shop.game.remote.ProductsRemoteData()->Coins.size(), 1u) << "the update was applied";
  EXPECT_EQ(shop.Ids(), before);
  EXPECT_EQ(dynamic_cast<const LocalForGemsProduct&>(shop.Product("coins_pack_1")).CrystalPrice(), price);
}

}  // namespace
