// The shop and the coin-flight reward in the game as GameCatalog composes it, run headless and
// in-process. A probe of the "Ui" scene (the shop window and the reward popups are not there yet)
// buys every product of the catalogue, the rewarded one through the simulated advertisement (which
// ends by itself, rewarded, in headless runs), and then flies a reward from a stand-in popup to a
// stand-in counter, pressing a button of its own every other frame while the icons fly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/SceneCatalog.h"
#include "common/BaseUserProfileModel.h"
#include "economy/BaseProduct.h"
#include "economy/EconomyController.h"
#include "economy/ProductsDataProvider.h"
#include "economy/ShoppingService.h"
#include "gameplay/CollectMoneyCommand.h"
#include "gameplay/DataController.h"
#include "gameplay/data/PlayerData.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/tasks/Delay.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Raycast.h"
#include "platform/widgets/RectTransform.h"
#include "services/ads/AdsService.h"
#include "support/ConsentSeed.h"
#include "support/TestEnvironment.h"

namespace {

namespace engine = platform::engine;
namespace widgets = platform::widgets;
using game::gameplay::CollectMoneyCommand;

struct Purchase {
  std::string id;
  bool success = false;
  std::string error;
  double coinsGained = 0;
  std::size_t bonusesQueued = 0;
};

// What the probe saw.
struct Notes {
  std::vector<Purchase> purchases;
  double rubiesAfterPurchases = -1;
  bool flown = false;
  double flightCoins = 0;       // the wallet's gain over the flight
  int landings = 0;             // accepted wallet changes during the flight
  int pressesDuringFlight = 0;  // presses fed while the icons flew
  int clicksDuringFlight = 0;   // of which reached the button
  int blockedPresses = 0;       // of which the lock took (the topmost hit)
  std::int64_t lastLandingFrame = -1;
  std::int64_t unlockedFrame = -1;  // first frame the lock was seen off after the flight began
  int clicksAfter = 0;
};

// The stand-in popup, counter and button, on a canvas of their own in the "Ui" scene.
struct Stage {
  engine::Transform* popup = nullptr;
  engine::Transform* counter = nullptr;
  widgets::RectTransform* button = nullptr;
};

class ShopProbe : public platform::di::IInitializable, public platform::di::ITickable {
 public:
  ShopProbe(platform::di::Container& c, Stage& stage, Notes& notes)
      : catalogue_(c.Resolve<game::economy::ProductsDataProvider>()),
        shop_(c.Resolve<game::economy::ShoppingService>()),
        command_(c.Resolve<CollectMoneyCommand>()),
        profile_(c.Resolve<game::common::BaseUserProfileModel>()),
        data_(c.Resolve<game::gameplay::DataController>()),
        ads_(c.Resolve<game::services::AdsService>()),
        lock_(c.Resolve<widgets::Canvas>("UIRaycastLock")),
        stage_(stage),
        notes_(notes) {}
  ~ShopProbe() override { profile_.OnWalletUpdated.Remove(this, &ShopProbe::OnWallet); }

  void Initialize() override {
    profile_.OnWalletUpdated.Add(this, &ShopProbe::OnWallet);
    stage_.button->GetGameObject().GetComponent<widgets::Button>()->onClick.Add([this] {
      if (flying_)
        ++notes_.clicksDuringFlight;
      else
        ++notes_.clicksAfter;
    });
    Run().BindTo(life_.Ref()).Forget();
  }

  void Tick() override {
    const std::int64_t frame = platform::core::GetClock().FrameCount();
    if (began_ && notes_.unlockedFrame < 0 && !lock_.GetGameObject().ActiveInHierarchy()) notes_.unlockedFrame = frame;
    // A press every other frame at the button's centre, through the real input: down, then up.
    const glm::vec2 at = stage_.button->ScreenRect().Center();
    auto& input = engine::World::Current().GetInput();
    if (down_) {
      input.TouchUp(0, at);
      down_ = false;
      return;
    }
    if (!flying_ && pressesAfter_ == 0) return;
    input.TouchDown(0, at);
    down_ = true;
    if (!flying_) {
      --pressesAfter_;
      return;
    }
    ++notes_.pressesDuringFlight;
    const widgets::RaycastResult hit = widgets::Raycast(at);
    if (hit.gameObject.Get() == &lock_.GetTransform().GetChild(0).GetGameObject()) ++notes_.blockedPresses;
  }

 private:
  platform::tasks::Task<> Run() {
    // As the shop window's offer would, wait until the simulated SDK has a rewarded video.
    co_await platform::tasks::WaitUntil([this] { return ads_.RewardedAvailable(); });
    profile_.TryUpdateWallet("ruby", 1000);
    for (const auto& product : catalogue_.GetAll()) {
      const double coins = profile_.GetCurrencyCount("coins");
      const std::size_t bonuses = data_.PlayerData().economyData.allIncomeBonusData.IncomeBonusDataList.size();
      const game::economy::PurchaseResult result = co_await shop_.RequestPurchaseAsync(*product);
      notes_.purchases.push_back(
          {product->Id(), result.IsSuccess(), result.Error(), profile_.GetCurrencyCount("coins") - coins,
           data_.PlayerData().economyData.allIncomeBonusData.IncomeBonusDataList.size() - bonuses});
    }
    notes_.rubiesAfterPurchases = profile_.GetCurrencyCount("ruby");

    co_await platform::tasks::Delay(200);
    const double before = profile_.GetCurrencyCount("coins");
    platform::tasks::Task<> flight =
        command_.ExecuteWithManyCoins(*stage_.popup, *stage_.counter, 1500, CollectMoneyCommand::CollectType::Coin);
    lastCoins_ = before;
    flying_ = began_ = true;
    co_await flight;
    flying_ = false;
    notes_.flown = true;
    notes_.flightCoins = profile_.GetCurrencyCount("coins") - before;
    co_await platform::tasks::Delay(200);
    pressesAfter_ = 1;
  }

  // The flight's shares are 100 coins each; idle income lands on the wallet too meanwhile.
  void OnWallet() {
    const double coins = profile_.GetCurrencyCount("coins");
    const double delta = coins - lastCoins_;
    lastCoins_ = coins;
    if (!flying_ || delta != 100.0) return;
    ++notes_.landings;
    notes_.lastLandingFrame = platform::core::GetClock().FrameCount();
  }

  game::economy::ProductsDataProvider& catalogue_;
  game::economy::ShoppingService& shop_;
  CollectMoneyCommand& command_;
  game::common::BaseUserProfileModel& profile_;
  game::gameplay::DataController& data_;
  game::services::AdsService& ads_;
  widgets::Canvas& lock_;
  Stage& stage_;
  Notes& notes_;
  platform::core::Lifetime life_;
  bool flying_ = false;
  bool began_ = false;
  bool down_ = false;
  int pressesAfter_ = 0;
  double lastCoins_ = 0;
};

class ProbeInstaller : public platform::di::Installer {
 public:
  ProbeInstaller(Stage& stage, Notes& notes) : stage_(stage), notes_(notes) {}
  void InstallBindings(platform::di::Container& c) override {
    c.BindInterfacesAndSelfTo<ShopProbe>()
        .FromMethod([this](platform::di::Container& c) { return std::make_unique<ShopProbe>(c, stage_, notes_); })
        .AsSingle()
        .NonLazy();
  }

 private:
  Stage& stage_;
  Notes& notes_;
};

widgets::RectTransform& Place(const char* name, widgets::RectTransform& parent, glm::vec2 anchor) {
  widgets::RectTransform& rt = widgets::CreateUiObject(name, &parent);
  rt.SetAnchors(anchor, anchor);
  rt.SetSizeDelta({300.0f, 160.0f});
  return rt;
}

class ShopAndCoinFlightTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  app::Options options;
  Stage stage;
  Notes notes;

  ShopAndCoinFlightTest() {
    options.headless = true;
    options.dataDir = (dir.Path() / "data").string();
    options.seconds = 20.0;  // the simulated rewarded video runs 10 s
    testsupport::SeedConfirmedConsent(dir.Path() / "data");
  }

  void Run() {
    app::SceneCatalog catalog = app::GameCatalog();
    catalog.AddToScene(app::SceneCatalog::kUi, [this](engine::SceneSetup& s) {
      widgets::RectTransform& canvas = widgets::CreateUiObject("ProbeCanvas", nullptr);
      canvas.GetGameObject().AddComponent<widgets::Canvas>().SetSortingOrder(1);
      canvas.GetGameObject().AddComponent<widgets::CanvasScaler>();
      stage.popup = &Place("Popup", canvas, {0.5f, 0.5f});
      stage.counter = &Place("Coins", canvas, {0.2f, 0.95f});
      stage.button = &Place("Button", canvas, {0.5f, 0.2f});
      stage.button->GetGameObject().AddComponent<widgets::Image>();
      stage.button->GetGameObject().AddComponent<widgets::Button>();
      s.context.AddInstaller(std::make_unique<ProbeInstaller>(stage, notes));
    });
    const app::RunResult result = app::RunProgram(options, catalog);
    ASSERT_EQ(result.exitCode, 0) << result.error;
  }
};

}  // namespace

// Every product of the shipped catalogue is bought: the ruby ones with rubies, the rewarded one
// through the simulated advertisement; the packs pay their hours of the new player's 1 coin a second,
// the multipliers join the bonus queue.
TEST_F(ShopAndCoinFlightTest, EveryDefaultProductCanBeBought) {
  Run();
  ASSERT_EQ(notes.purchases.size(), 6u);
  const double packs[] = {3600, 4 * 3600, 12 * 3600};
  double prices = 0;
  for (std::size_t i = 0; i < notes.purchases.size(); ++i) {
    const Purchase& p = notes.purchases[i];
    SCOPED_TRACE(p.id);
    EXPECT_TRUE(p.success) << p.error;
    if (i < 3) {
      EXPECT_DOUBLE_EQ(p.coinsGained, packs[i]);
    }
    EXPECT_EQ(p.bonusesQueued, i < 3 ? 0u : 1u);
  }
  for (double price : {10.0, 35.0, 90.0, 20.0, 35.0}) prices += price;
  EXPECT_DOUBLE_EQ(notes.rubiesAfterPurchases, 1000.0 - prices) << "the rewarded product costs no rubies";
}

// A reward flies into the wallet in 15 landings; every press made while the icons fly lands on the
// lock, which goes off only after the last landing; then the button answers again.
TEST_F(ShopAndCoinFlightTest, ARewardFliesIntoTheWalletWithTouchesBlockedUntilTheLastLanding) {
  Run();
  ASSERT_TRUE(notes.flown);
  EXPECT_EQ(notes.landings, 15);
  EXPECT_GE(notes.flightCoins, 1500.0);
  EXPECT_GT(notes.pressesDuringFlight, 20);
  EXPECT_EQ(notes.blockedPresses, notes.pressesDuringFlight);
  EXPECT_EQ(notes.clicksDuringFlight, 0);
  EXPECT_GE(notes.unlockedFrame, notes.lastLandingFrame);
  EXPECT_EQ(notes.clicksAfter, 1);
}
