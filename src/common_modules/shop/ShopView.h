#pragma once
// ShopView: the library shop's screen: the goods of one inventory as cells on pooled showroom pages in
// a horizontal pager, one run of pages per unlock kind, with page dots, a 3D preview of the selected
// good and a selection marker. A scene binds its buttons to OnUnlockClicked, OnUnlockRandomWithReward
// and OnInventoryCategorySelected, and calls Show and Hide.
//
// What a caller may rely on:
//   - On creation (Awake) the view makes its preview stage from itemPreviewDrawerTemplate (a root of the
//     scene, not under the view), takes the pager's scroll view and shows defaultShopInventoryCategory
//     first. The container then injects its own controller (and so its own model) and the page pool.
//   - Show opens the controller (which fills the view), activates the view and listens to the pager's
//     page changes. Hide stops listening, gives every page back to the pool, closes the controller,
//     removes the preview and deactivates the view.
//   - A fill first gives every page back (which also forgets the selected cell, so a pooled cell is
//     never taken for it), then lays the goods out kind by kind: a new page, and a dot, whenever the
//     current one is full or the kind changes, so kinds never share a page. The cell of the selected
//     good (the very object) becomes the selected cell, its page the indicator's selected page; the
//     preview shows the selected good. Pages and cells move between pager and pools, never destroyed.
//   - SelectItem(cell): the same cell again does nothing; otherwise the marker moves, the preview shows
//     the cell's good, the controller hears of it (an owned good is equipped) and the listener is told.
//     SelectItem(good) selects the first laid-out cell with the good's id; none: nothing.
//   - OnUnlockClicked unlocks the selected cell's good; with no cell selected it does nothing.
//   - OnInventoryCategorySelected(id) for the inventory shown does nothing; otherwise it is loaded (and,
//     while shown, laid out) and the listener is told.
//   - CurrentCategory: the unlock kind of the page at the indicator's selected page, pages counted in
//     the order the fill made them; -1 while no page is laid out. Page changes reach the listener only
//     while pages are laid out.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common_modules/shop/IShopItem.h"
#include "common_modules/shop/ShopModel.h"
#include "common_modules/shop/ShopShowroomPage.h"
#include "platform/di/Deps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace platform::widgets {
class HorizontalPager;
class ScrollRect;
}  // namespace platform::widgets

namespace game::common_modules::utils {
class PageIndicator;
}

namespace game::common_modules::shop {

class ItemPreviewDrawer;
class ShopController;
class ShopListElement;
class ShopViewListener;

class ShopView : public platform::engine::Component, public platform::di::IInjectable {
 public:
  platform::engine::Template itemPreviewDrawerTemplate;
  platform::engine::Ref<platform::widgets::HorizontalPager> scrollPager;
  platform::engine::Ref<utils::PageIndicator> pageIndicator;
  std::string defaultShopInventoryCategory;
  platform::engine::Ref<ShopViewListener> shopViewListener;

  void InjectDependencies(platform::di::Injector& injector) override;
  void Construct(ShopController& shopController, ShopShowroomPage::ObjectPool& shopShowroomPagePool);

  virtual void Show();
  virtual void Hide();
  virtual void OnPageChanged(int page);

  void FillContentList(const CategorizedInventory& categorizedShopItems, const ShopItemPtr& selectedItem);
  void SelectItem(const ShopItemPtr& shopItem);
  void SelectItem(ShopListElement& cell);
  void OnUnlockClicked();
  void OnUnlockRandomWithReward();
  void OnInventoryCategorySelected(const std::string& inventoryCategoryId);

  std::int32_t CurrentCategory() const;
  int SelectedPage() const;
  const std::string& ShopInventoryCategory() const { return shopInventoryCategory_; }

  ShopListElement* SelectedElement() const { return selectedShopListElement_.Get(); }
  ItemPreviewDrawer* PreviewDrawer() const { return itemPreviewDrawer_.Get(); }
  ShopController* Controller() const { return shopController_; }
  // The laid-out pages in the order the fill made them.
  const std::vector<ShopShowroomPage*>& Pages() const { return pagesInOrder_; }
  // The laid-out pages of one unlock kind (empty when none).
  std::vector<ShopShowroomPage*> PagesOf(std::int32_t category) const;

 protected:
  void Awake() override;

 private:
  void RecycleShowroomPages();
  void BindShopElementEvents(ShopShowroomPage& page);
  ShopShowroomPage* SpawnPage(std::int32_t category);

  platform::engine::Ref<ItemPreviewDrawer> itemPreviewDrawer_;
  platform::engine::Ref<platform::widgets::ScrollRect> scrollRect_;
  ShopController* shopController_ = nullptr;
  platform::engine::Ref<ShopListElement> selectedShopListElement_;
  std::vector<std::pair<std::int32_t, std::vector<ShopShowroomPage*>>> shopShowroomPages_;
  std::vector<ShopShowroomPage*> pagesInOrder_;
  ShopShowroomPage::ObjectPool* shopShowroomPagePool_ = nullptr;
  std::string shopInventoryCategory_;
  platform::EventToken pageChanged_;
};

}  // namespace game::common_modules::shop
