// The library shop's view in the demo's scene (its templates, pager, dots and host services) over a
// configuration of each test's own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopDemoStart.h"
#include "ShopFixture.h"
#include "common_modules/shop/ItemPreviewDrawer.h"
#include "common_modules/shop/ShopController.h"
#include "common_modules/shop/ShopListElement.h"
#include "common_modules/shop/ShopShowroomPage.h"
#include "common_modules/shop/ShopView.h"
#include "common_modules/utils/PageIndicator.h"
#include "platform/core/Log.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/Automation.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/HorizontalPager.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "support/ProfileProjectInstaller.h"

namespace shoptest {
namespace {

using platform::engine::GameObject;
using platform::log::Level;
using platform::log::LogCapture;

// Each test sets up the profile first, then calls Start, which builds the shop over that state.
// The view's pages and cells are then read directly, while picks go either through a simulated tap
// or straight to the view.
class ShopViewTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  // The scheduler, the tween manager and the save records are declared before the world and the
  // project context, so they are destroyed after them.
  platform::tasks::ScopedScheduler scheduler;
  platform::tween::ScopedTweenManager tweens;
  DataContainer records{dir.Path() / "Saves", game::common::SaveTypes()};
  platform::engine::World world;
  platform::engine::Runtime runtime{world};
  platform::widgets::EventSystem events{&runtime};
  platform::di::Context project{"Project"};
  // Null until Start has loaded the scene.
  ShopView* view = nullptr;
  BaseUserProfileModel* profile = nullptr;
  std::vector<std::string> log;  // "<kind>:<what>" of the listener's notifications

  // The scene is shut down before the project context ends, because the shop works on the profile
  // that this context owns.
  ~ShopViewTest() override {
    runtime.Shutdown();
    project.End();
  }

  // The project context with the player's profile.
  ShopViewTest() {
    // The tween manager is hooked to the runtime and the screen size set before any scene exists,
    // so the shop is laid out for this size from its first frame.
    platform::tween::Install(runtime);
    world.GetInput().SetScreenSize(1080, 1920);
    project.AddInstaller(std::make_unique<testsupport::ProfileProjectInstaller>(records));
    world.Scenes().StartProjectContext(project);
    // Can be resolved only once the context has started. Tests use this pointer before Start to
    // give the player goods and money.
    profile = &project.GetContainer().Resolve<BaseUserProfileModel>();
  }

  // Starts the demo scene over `inventories` with `perPage` cells a page.
  void Start(std::vector<ShopInventory> inventories, int perPage = 4) {
    view = StartShopDemo(world, runtime, std::move(inventories), perPage);
    ASSERT_NE(view, nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }

  // The ids of the goods, one list per page in pager order. It reads the cells themselves, so it
  // shows what was laid out and not what the model holds.
  std::vector<std::vector<std::string>> Layout() const {
    std::vector<std::vector<std::string>> pages;
    for (ShopShowroomPage* page : view->Pages()) {
      auto& ids = pages.emplace_back();
      for (ShopListElement* cell : page->Elements()) ids.push_back(cell->Item()->InventoryId());
    }
    return pages;
  }
  // Null when no page shows the good. Cells are pooled and refilled, so look the cell up again
  // after an unlock or a change of inventory instead of keeping the pointer.
  ShopListElement* Cell(const std::string& id) const {
    for (ShopShowroomPage* page : view->Pages())
      for (ShopListElement* cell : page->Elements())
        if (cell->Item()->InventoryId() == id) return cell;
    return nullptr;
  }
  game::common_modules::utils::PageIndicator& Dots() const { return *view->pageIndicator; }
  // Counts the active dots alone, so a dot that exists but is hidden makes this differ from
  // Count().
  int VisibleDots() const {
    int shown = 0;
    for (auto* dot : Dots().Indicators()) shown += dot->GetGameObject().ActiveSelf() ? 1 : 0;
    return shown;
  }
  // Goes through the widgets' input path, unlike view->SelectItem, which is called directly for
  // cells on other pages.
  void Tap(ShopListElement& cell) {
    platform::widgets::Automation ui(runtime);
    ASSERT_TRUE(ui.Tap(platform::widgets::Automation::PathOf(cell.GetGameObject())));
  }
};

// With four cells a page these make three pages: four coin goods, the fifth alone, then the two
// rewards.
std::vector<ShopGoodData> FiveCoinsTwoRewards() {
  return {Coins("c1", 10),  Coins("c2", 20), Coins("c3", 30), Coins("c4", 40),
          Coins("c5", 150), Reward("r1"),    Reward("r2")};
}

TEST_F(ShopViewTest, GoodsAreLaidOutKindByKindOnPagesWithADotEach) {
  // Owned and equipped before Start, so the first layout already has a good to select and opens on
  // its page.
  profile->AddItem("c5");
  profile->EquipItem("vehicles", "c5");
  Start({Inventory("vehicles", FiveCoinsTwoRewards()),
         Inventory("buildings", {Coins("a", 5), Reward("b"), Coins("c", 5), Keys("d", 1)})});
  EXPECT_EQ(Layout(), (std::vector<std::vector<std::string>>{{"c1", "c2", "c3", "c4"}, {"c5"}, {"r1", "r2"}}));
  EXPECT_EQ(view->PagesOf(0).size(), 2u);
  EXPECT_EQ(view->PagesOf(1).size(), 1u);
  EXPECT_EQ(view->scrollPager->PageCount(), 3);
  EXPECT_EQ(Dots().Count(), 3);
  EXPECT_EQ(VisibleDots(), 3);
  EXPECT_EQ(view->SelectedPage(), 1) << "the page of the equipped good";
  EXPECT_EQ(view->CurrentCategory(), 0);
  ASSERT_NE(view->SelectedElement(), nullptr);
  EXPECT_EQ(view->SelectedElement()->Item()->InventoryId(), "c5");
  EXPECT_TRUE(view->SelectedElement()->IsSelected());
  // Page 2 is the first page of reward goods, so moving there switches the current kind from 0 to
  // 1.
  Dots().SelectPage(2);
  EXPECT_EQ(view->CurrentCategory(), 1);

  // The goods are configured as a, b, c, d, but c joins a because both cost coins. Each kind then
  // starts a page of its own, which gives three pages for four goods.
  view->OnInventoryCategorySelected("buildings");
  EXPECT_EQ(Layout(), (std::vector<std::vector<std::string>>{{"a", "c"}, {"b"}, {"d"}}))
      << "a kind never shares a page, even with room left";
  EXPECT_EQ(VisibleDots(), 3);
  EXPECT_EQ(view->SelectedElement(), nullptr) << "the refill has none of the selected good";
  EXPECT_EQ(view->SelectedPage(), 0);
}

// The lock shows on goods the player cannot use yet; the price needs a locked good that is also
// sold for coins. Owned and configured-free goods show neither.
TEST_F(ShopViewTest, CellsShowLockAndPriceOnlyWhereTheyApply) {
  profile->AddItem("owned");
  Start({Inventory("vehicles",
                   {Coins("coins", 150), Reward("ad"), Keys("keys", 3), Coins("owned", 90), Coins("free", 0, false)})},
        3);
  struct Case {
    const char* id;
    bool lock, price;
  };
  for (const Case& c : {Case{"coins", true, true}, Case{"ad", true, false}, Case{"keys", true, false},
                        Case{"owned", false, false}, Case{"free", false, false}}) {
    ShopListElement* cell = Cell(c.id);
    ASSERT_NE(cell, nullptr) << c.id;
    EXPECT_EQ(cell->lockState->ActiveSelf(), c.lock) << c.id;
    EXPECT_EQ(cell->priceHolder->ActiveSelf(), c.price) << c.id;
  }
  EXPECT_EQ(Cell("coins")->cost->GetText(), "150");
}

TEST_F(ShopViewTest, SelectingTheSelectedCellAgainDoesNothing) {
  profile->AddItem("c2");
  Start({Inventory("vehicles", FiveCoinsTwoRewards())});
  Tap(*Cell("c2"));
  EXPECT_EQ(profile->GetEquippedItemId("vehicles"), "c2") << "an owned good is equipped when picked";
  // Remembered so that the second tap can be compared with them: the same view and item mean the
  // preview was not drawn again.
  GameObject* preview = view->PreviewDrawer()->CurrentView();
  const auto item = view->PreviewDrawer()->CurrentItem();
  // Created after the first tap, whose own selection message would otherwise be found.
  LogCapture capture;
  Tap(*Cell("c2"));
  EXPECT_FALSE(capture.Contains("Element selected"));
  EXPECT_EQ(view->PreviewDrawer()->CurrentView(), preview);
  EXPECT_EQ(view->PreviewDrawer()->CurrentItem(), item);

  Tap(*Cell("c3"));  // locked: shown and selected, not equipped
  EXPECT_TRUE(capture.Contains("Element selected cid:vehicles, iid:c3"));
  EXPECT_EQ(view->SelectedElement(), Cell("c3"));
  EXPECT_FALSE(Cell("c2")->IsSelected());
  EXPECT_EQ(profile->GetEquippedItemId("vehicles"), "c2");
}

TEST_F(ShopViewTest, AnUnlockReselectsTheNewCellOfTheGoodAndEquipsIt) {
  profile->TryUpdateWallet(Currencies::COINS, 200);
  Start({Inventory("vehicles", FiveCoinsTwoRewards())});
  // The good costs 150 of the 200 coins, which leaves the 50 checked below.
  view->SelectItem(*Cell("c5"));  // on the second page
  ShopListElement* before = view->SelectedElement();
  view->OnUnlockClicked();
  Frames(1);
  EXPECT_EQ(profile->GetCurrencyCount(Currencies::COINS), 50.0);
  // The unlock reloads the goods as new copies and refills the pages, so the selection is read
  // from the view again and matched by id, not by pointer.
  ASSERT_NE(view->SelectedElement(), nullptr);
  EXPECT_EQ(view->SelectedElement()->Item()->InventoryId(), "c5");
  EXPECT_FALSE(view->SelectedElement()->Item()->IsLocked()) << "the cell of the new copy";
  EXPECT_EQ(profile->GetEquippedItemId("vehicles"), "c5");
  (void)before;  // a pooled cell may be the same object again; it shows the new copy

  view->OnUnlockClicked();  // owned now: nothing to do
  EXPECT_EQ(profile->GetCurrencyCount(Currencies::COINS), 50.0);

  // The rewarded good, through the demo's advertisement stand-in (1.5 s).
  view->SelectItem(*Cell("r1"));
  view->OnUnlockClicked();
  // Two seconds of frames cover the 1.5 second advertisement, after which the reward is granted
  // and the good equipped.
  runtime.RunFor(2.0);
  EXPECT_TRUE(profile->HasItem("r1"));
  EXPECT_EQ(profile->GetEquippedItemId("vehicles"), "r1");
}

TEST_F(ShopViewTest, UnlockWithoutASelectedCellDoesNothing) {
  // 200 coins would pay for c1 or boots, at 10 each, so an unchanged wallet shows that no purchase
  // was tried and not that money was short.
  profile->TryUpdateWallet(Currencies::COINS, 200);
  Start({Inventory("vehicles", FiveCoinsTwoRewards()), Inventory("buildings", {Coins("boots", 10)})});
  Tap(*Cell("c1"));
  // The new inventory has no c1, so the refill clears the selection. Unlocking must not fall back
  // to the good picked before, nor take the first one on the page.
  view->OnInventoryCategorySelected("buildings");  // a refill without c1
  ASSERT_EQ(view->SelectedElement(), nullptr);
  view->OnUnlockClicked();
  EXPECT_EQ(profile->GetCurrencyCount(Currencies::COINS), 200.0);
  EXPECT_FALSE(profile->HasItem("c1"));
  EXPECT_FALSE(profile->HasItem("boots"));
}

TEST_F(ShopViewTest, HidingGivesEverythingBackAndShowingLaysItOutAnew) {
  Start({Inventory("vehicles", FiveCoinsTwoRewards())});
  ASSERT_NE(view->PreviewDrawer(), nullptr);
  // A copy of the page pointers, needed because Hide empties the view's own list. The pages stay
  // alive as inactive objects in the pool, so they can still be read afterwards.
  const auto pages = view->Pages();
  view->Hide();
  EXPECT_FALSE(view->GetGameObject().ActiveSelf());
  EXPECT_TRUE(view->Pages().empty());
  EXPECT_EQ(view->scrollPager->PageCount(), 0);
  EXPECT_EQ(Dots().Count(), 0);
  EXPECT_EQ(view->PreviewDrawer()->CurrentView(), nullptr);
  for (ShopShowroomPage* page : pages) EXPECT_FALSE(page->GetGameObject().ActiveSelf());
  // The good is added while the shop is hidden. No page may appear now, but the next Show has to
  // read the profile afresh and display c1 as unlocked.
  profile->AddItem("c1");  // a closed shop does not follow the profile
  EXPECT_TRUE(view->Pages().empty());

  view->Show();
  EXPECT_EQ(Layout().size(), 3u);
  EXPECT_FALSE(Cell("c1")->Item()->IsLocked());
  // Compares pointers with the earlier list: new pages created next to the pooled ones would fail
  // here.
  for (ShopShowroomPage* page : view->Pages())
    EXPECT_NE(std::find(pages.begin(), pages.end(), page), pages.end()) << "the same pooled pages";
}

TEST_F(ShopViewTest, APageHoldsAtLeastOneCell) {
  // Has to exist before Start, because the error is logged while the shop is being built.
  LogCapture capture;
  Start({Inventory("vehicles", {Coins("a", 1), Coins("b", 1)})}, 0);
  EXPECT_TRUE(capture.Contains("maxItemsPerPage 0 is below 1", Level::Error));
  // A size of 0 is raised to 1, so two goods of one kind take two pages.
  EXPECT_EQ(Layout(), (std::vector<std::vector<std::string>>{{"a"}, {"b"}}));
}

}  // namespace
}  // namespace shoptest
