/*
 * Manages the cells of one pooled page and forwards their events as its own. The pool puts a page
 * on the pager, the page's user adds cells, and despawning runs Unbind, which gives the cells back
 * before the page is stored. Injection has to come before the first AddElement, since it supplies
 * the cell factory and the page limit.
 */
#include "common_modules/shop/ShopShowroomPage.h"

#include "common/core/StringConstants.h"
#include "common_modules/shop/Reparent.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/widgets/HorizontalPager.h"

namespace game::common_modules::shop {

void ShopShowroomPage::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &ShopShowroomPage::Construct);
}

void ShopShowroomPage::Construct(ShopListElement::Factory& shopListElementPool, ShopConfiguration& configuration) {
  shopListElementPool_ = &shopListElementPool;
  maxElementsPerPage_ = configuration.maxItemsPerPage;
  // With a limit of 0 the test in BoundedAddElement, 0 >= 0, would refuse even the first cell.
  if (maxElementsPerPage_ < 1) {
    platform::log::Error("ShopShowroomPage: maxItemsPerPage {} is below 1; a page holds one cell",
                         configuration.maxItemsPerPage);
    maxElementsPerPage_ = 1;
  }
}

ShopListElement* ShopShowroomPage::AddElement(const ShopItemPtr& item, bool isSelected) {
  if (!shopListElementPool_) {
    platform::log::Error("ShopShowroomPage \"{}\": no cell factory (the page was not injected)", GetName());
    return nullptr;
  }
  ShopListElement& cell = shopListElementPool_->Create(item, &GetTransform());
  // The factory delivers the cell with its marker off, so the selection is applied after Create.
  cell.Select(isSelected);
  BindShopElementEvents(cell);
  shopItemViews_.push_back(&cell);
  return &cell;
}

ShopListElement* ShopShowroomPage::BoundedAddElement(const ShopItemPtr& item, bool isSelected) {
  // With a limit of 6 the sixth cell is added at size 5 and the seventh is refused. AddElement
  // itself has no limit, and null can also mean that the page was not injected.
  if (static_cast<int>(shopItemViews_.size()) >= maxElementsPerPage_) return nullptr;
  return AddElement(item, isSelected);
}

// Compares ids because a reload makes new copies, so the good passed in may be a different object
// from the one the cell holds.
ShopListElement* ShopShowroomPage::TryGet(const IShopItem& item) const {
  for (ShopListElement* cell : shopItemViews_)
    if (cell->Item() && cell->Item()->InventoryId() == item.InventoryId()) return cell;
  return nullptr;
}

std::int32_t ShopShowroomPage::CategoryId() const {
  // The first cell speaks for the page; nothing here checks that later cells are of the same kind.
  if (shopItemViews_.empty() || !shopItemViews_.front()->Item()) return -1;
  return shopItemViews_.front()->Item()->CategoryId();
}

// The handlers hold raw pointers to the page and the cell. That works because Unbind disposes the
// cells, which clears these handlers, before the page is reused. The click handler captures the
// cell since the event carries only the good.
void ShopShowroomPage::BindShopElementEvents(ShopListElement& cell) {
  ShopListElement* target = &cell;
  cell.SelectItem.Add([this, target](const ShopItemPtr&) { SelectItem.Raise(*target); });
  cell.OnBeginDragEvent.Add([this](platform::widgets::PointerEventData& e) { OnBeginDragEvent.Raise(e); });
  cell.OnDragEvent.Add([this](platform::widgets::PointerEventData& e) { OnDragEvent.Raise(e); });
  cell.OnEndDragEvent.Add([this](platform::widgets::PointerEventData& e) { OnEndDragEvent.Raise(e); });
}

void ShopShowroomPage::Unbind() {
  // The list is emptied before the cells are disposed, so the page no longer lists a cell that is
  // already back in its pool.
  const std::vector<ShopListElement*> cells = std::move(shopItemViews_);
  shopItemViews_.clear();
  for (ShopListElement* cell : cells) cell->Dispose();
  GetGameObject().SetActive(false);
  SelectItem.Clear();
  OnBeginDragEvent.Clear();
  OnEndDragEvent.Clear();
  OnDragEvent.Clear();
}

void ShopShowroomPage::ObjectPool::InjectDependencies(platform::di::Injector& injector) {
  ComponentPool::InjectDependencies(injector);
  objectPoolHolder_ = injector.TryResolve<platform::engine::Transform>(common::StringConstants::OBJECT_POOL_GO);
}

void ShopShowroomPage::ObjectPool::Reinitialize(platform::widgets::HorizontalPager& pager, ShopShowroomPage& page) {
  pager.AddChild(page.GetGameObject());
  // Undoes the deactivation that Unbind did when the page was last returned.
  page.GetGameObject().SetActive(true);
}

void ShopShowroomPage::ObjectPool::OnDespawned(ShopShowroomPage& page) {
  // Unbind runs first so that the cells leave the page before it moves; otherwise they would
  // travel with it under the holder.
  page.Unbind();
  if (platform::engine::Transform* holder = objectPoolHolder_.Get()) Reparent(page.GetTransform(), holder, false);
}

}  // namespace game::common_modules::shop
