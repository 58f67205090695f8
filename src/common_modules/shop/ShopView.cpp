/*
 * Lays categorized goods out as cells on pooled pages and relays selection, unlock and page events
 * between widgets, controller and listener. Show hands the view to the controller; FillContentList
 * rebuilds the pages through RecycleShowroomPages and SpawnPage; a selected cell comes back
 * through the handlers that BindShopElementEvents adds to a page. shopShowroomPages_ groups the
 * pages by kind and pagesInOrder_ holds the same pointers in layout order, so the two are filled
 * and cleared together. Construct must run before Show, which otherwise logs an error and returns.
 */
#include "common_modules/shop/ShopView.h"

#include "common_modules/shop/ItemPreviewDrawer.h"
#include "common_modules/shop/ShopController.h"
#include "common_modules/shop/ShopListElement.h"
#include "common_modules/shop/ShopViewListener.h"
#include "common_modules/utils/PageIndicator.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/HorizontalPager.h"
#include "platform/widgets/ScrollRect.h"

namespace game::common_modules::shop {

void ShopView::Awake() {
  if (itemPreviewDrawerTemplate) {
    itemPreviewDrawer_ = &itemPreviewDrawerTemplate.Instantiate<ItemPreviewDrawer>();
  } else {
    platform::log::Error("ShopView \"{}\": no preview stage template", GetName());
  }
  if (scrollPager) scrollRect_ = scrollPager->GetComponent<platform::widgets::ScrollRect>();
  // Set here so that choosing the default category first counts as no change in
  // OnInventoryCategorySelected.
  shopInventoryCategory_ = defaultShopInventoryCategory;
}

void ShopView::InjectDependencies(platform::di::Injector& injector) { injector.Invoke(*this, &ShopView::Construct); }

void ShopView::Construct(ShopController& shopController, ShopShowroomPage::ObjectPool& shopShowroomPagePool) {
  shopController_ = &shopController;
  shopShowroomPagePool_ = &shopShowroomPagePool;
}

void ShopView::Show() {
  if (!shopController_) {
    platform::log::Error("ShopView \"{}\": shown before it was injected", GetName());
    return;
  }
  shopController_->Open(*this);
  GetGameObject().SetActive(true);
  // The token guards against a second Show without a Hide between them, which would otherwise
  // subscribe twice and report each page change twice.
  if (scrollPager && !pageChanged_)
    pageChanged_ = scrollPager->onPageChanged.Add([this](int page) { OnPageChanged(page); });
}

void ShopView::Hide() {
  if (scrollPager && pageChanged_) scrollPager->onPageChanged.Remove(pageChanged_);
  // An empty token is what lets the next Show subscribe again.
  pageChanged_ = {};
  RecycleShowroomPages();
  if (shopController_) shopController_->Close();
  if (ItemPreviewDrawer* drawer = itemPreviewDrawer_.Get()) drawer->Invalidate();
  GetGameObject().SetActive(false);
}

void ShopView::RecycleShowroomPages() {
  selectedShopListElement_.Reset();
  for (const auto& [category, pages] : shopShowroomPages_) {
    (void)category;
    // The pages are despawned while the map still holds their pointers; clearing the containers
    // first would leave nothing to hand back to the pool.
    for (ShopShowroomPage* page : pages)
      if (shopShowroomPagePool_) shopShowroomPagePool_->Despawn(*page);
  }
  if (pageIndicator) pageIndicator->Clear();
  shopShowroomPages_.clear();
  pagesInOrder_.clear();
  if (scrollPager) scrollPager->RemoveAllChildren();
}

ShopShowroomPage* ShopView::SpawnPage(std::int32_t category) {
  // Checked before the dot is added, so a failed spawn leaves the dots and the pages equal in
  // number.
  if (!shopShowroomPagePool_ || !scrollPager) {
    platform::log::Error("ShopView \"{}\": no page pool or pager to lay goods out on", GetName());
    return nullptr;
  }
  if (pageIndicator) pageIndicator->AddPage();
  ShopShowroomPage& page = shopShowroomPagePool_->Spawn(*scrollPager);
  BindShopElementEvents(page);
  // A linear search keeps the kinds in the order they were first laid out. Pages of kinds 0, 0 and
  // 2 give two entries, one with two pages and one with one, while pagesInOrder_ holds all three.
  auto it = std::find_if(shopShowroomPages_.begin(), shopShowroomPages_.end(),
                         [category](const auto& entry) { return entry.first == category; });
  if (it == shopShowroomPages_.end()) it = shopShowroomPages_.insert(shopShowroomPages_.end(), {category, {}});
  it->second.push_back(&page);
  pagesInOrder_.push_back(&page);
  return &page;
}

void ShopView::FillContentList(const CategorizedInventory& categorizedShopItems, const ShopItemPtr& selectedItem) {
  if (ItemPreviewDrawer* drawer = itemPreviewDrawer_.Get()) drawer->DrawPreview(selectedItem);
  RecycleShowroomPages();
  int pageToSelect = 0;
  for (const auto& [category, goods] : categorizedShopItems) {
    // Starting each kind without a page forces a new one for its first good, and a kind with no
    // goods makes none. If a page took six cells, eight goods of one kind and one of the next
    // would fill three pages.
    ShopShowroomPage* current = nullptr;
    for (const ShopItemPtr& good : goods) {
      const bool isSelected = good == selectedItem;
      ShopListElement* cell = current ? current->BoundedAddElement(good, isSelected) : nullptr;
      if (!cell) {
        // The page is filed under the good's own category, the same value SelectItem later
        // compares when it looks for a good's cell.
        current = SpawnPage(good->CategoryId());
        // SpawnPage has already logged the reason; the indicator's selection and the listener are
        // left untouched.
        if (!current) return;
        cell = current->BoundedAddElement(good, isSelected);
      }
      if (isSelected && cell) {
        selectedShopListElement_ = cell;
        // The current page is always the last one added, so its index is the count minus one: 2
        // when three pages exist. Without a matching good the index stays 0.
        pageToSelect = static_cast<int>(pagesInOrder_.size()) - 1;
      }
    }
    (void)category;
  }
  if (pageIndicator) pageIndicator->SelectPage(pageToSelect);
  if (ShopViewListener* listener = shopViewListener.Get()) listener->OnShopInventoryUpdated();
}

void ShopView::BindShopElementEvents(ShopShowroomPage& page) {
  page.SelectItem.Add([this](ShopListElement& cell) { SelectItem(cell); });
  // Drags that begin on a page are passed on to the scroll view, so the pager can be moved from
  // there. The reference is resolved on each event, and the event is dropped when no scroll view
  // is there.
  page.OnBeginDragEvent.Add([this](platform::widgets::PointerEventData& e) {
    if (platform::widgets::ScrollRect* scroll = scrollRect_.Get()) scroll->OnBeginDrag(e);
  });
  page.OnDragEvent.Add([this](platform::widgets::PointerEventData& e) {
    if (platform::widgets::ScrollRect* scroll = scrollRect_.Get()) scroll->OnDrag(e);
  });
  page.OnEndDragEvent.Add([this](platform::widgets::PointerEventData& e) {
    if (platform::widgets::ScrollRect* scroll = scrollRect_.Get()) scroll->OnEndDrag(e);
  });
}

void ShopView::SelectItem(ShopListElement& cell) {
  if (selectedShopListElement_ == &cell) return;
  if (ShopListElement* previous = selectedShopListElement_.Get()) previous->Select(false);
  // Stored before the controller and the listener are called, so SelectedElement already returns
  // the new cell inside those calls.
  selectedShopListElement_ = &cell;
  cell.Select(true);
  if (ItemPreviewDrawer* drawer = itemPreviewDrawer_.Get()) drawer->DrawPreview(cell.Item());
  if (shopController_) shopController_->OnItemSelected(cell.Item());
  if (ShopViewListener* listener = shopViewListener.Get())
    listener->OnSelectShopListElement(shopInventoryCategory_, cell);
}

void ShopView::SelectItem(const ShopItemPtr& shopItem) {
  if (!shopItem) return;
  for (const auto& [category, pages] : shopShowroomPages_) {
    if (category != shopItem->CategoryId()) continue;
    for (ShopShowroomPage* page : pages) {
      if (ShopListElement* cell = page->TryGet(*shopItem)) {
        // Goes through the cell overload, so the marker, preview, controller and listener are
        // handled just as for a selection made on the page.
        SelectItem(*cell);
        return;
      }
    }
  }
}

void ShopView::OnUnlockClicked() {
  ShopListElement* cell = selectedShopListElement_.Get();
  if (!cell || !shopController_) return;
  shopController_->UnlockItem(cell->Item());
}

void ShopView::OnUnlockRandomWithReward() {
  if (shopController_) shopController_->UnlockRandomWithReward();
}

void ShopView::OnInventoryCategorySelected(const std::string& inventoryCategoryId) {
  if (inventoryCategoryId == shopInventoryCategory_) return;
  // Stored before the controller is called, so a fill or selection made during that call already
  // sees the new category.
  shopInventoryCategory_ = inventoryCategoryId;
  if (shopController_) shopController_->SelectInventoryCategory(inventoryCategoryId);
  if (ShopViewListener* listener = shopViewListener.Get()) listener->OnInventoryCategorySelected(inventoryCategoryId);
}

void ShopView::OnPageChanged(int page) {
  // The category comes from the indicator's selected page, not from the page argument.
  if (ShopViewListener* listener = shopViewListener.Get(); listener && !pagesInOrder_.empty())
    listener->OnPageChanged(page, CurrentCategory());
}

std::int32_t ShopView::CurrentCategory() const {
  const int page = SelectedPage();
  // With three pages the valid indexes are 0 to 2; an indicator still at 3 gives -1 instead of
  // reading past the end.
  if (page < 0 || page >= static_cast<int>(pagesInOrder_.size())) return -1;
  return pagesInOrder_[static_cast<std::size_t>(page)]->CategoryId();
}

// Without an indicator the first page counts as selected, so CurrentCategory reports that page's
// kind.
int ShopView::SelectedPage() const { return pageIndicator ? pageIndicator->SelectedPage() : 0; }

// The returned list is a copy, but its pointers lead to pooled pages, so do not keep them past the
// next fill or Hide.
std::vector<ShopShowroomPage*> ShopView::PagesOf(std::int32_t category) const {
  for (const auto& [kind, pages] : shopShowroomPages_)
    if (kind == category) return pages;
  return {};
}

}  // namespace game::common_modules::shop
