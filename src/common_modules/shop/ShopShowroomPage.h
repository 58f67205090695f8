#pragma once
// ShopShowroomPage: one page of the library shop's pager, holding up to maxItemsPerPage cells of goods
// of one unlock kind. Pages are pooled (ObjectPool): spawned onto the pager, despawned back under the
// pool holder.
//
// What a caller may rely on:
//   - AddElement makes a cell through the cell factory under the page, sets its selection marker, binds
//     it (its click becomes the page's SelectItem(cell); its drags are passed on to the page's three
//     drag events) and appends it. BoundedAddElement does so only while the page has room (null when
//     full). A configured maxItemsPerPage below 1 counts as 1 (logged), so no page is ever left without
//     a cell and a good never goes unshown.
//   - TryGet(good): the first cell whose good has the same InventoryId, or null.
//   - CategoryId: the unlock kind of the first cell's good (-1 for a page without cells).
//   - Unbind: every cell goes back to its pool, the page is deactivated and its four events drop
//     their handlers.
#include <cstdint>
#include <vector>

#include "common_modules/shop/IShopItem.h"
#include "common_modules/shop/ShopConfiguration.h"
#include "common_modules/shop/ShopListElement.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentPool.h"
#include "platform/engine/Ref.h"

namespace platform::widgets {
class HorizontalPager;
class PointerEventData;
}  // namespace platform::widgets

namespace game::common_modules::shop {

class ShopShowroomPage : public platform::engine::Component, public platform::di::IInjectable {
 public:
  class ObjectPool;

  platform::Event<ShopListElement&> SelectItem;
  platform::Event<platform::widgets::PointerEventData&> OnBeginDragEvent;
  platform::Event<platform::widgets::PointerEventData&> OnEndDragEvent;
  platform::Event<platform::widgets::PointerEventData&> OnDragEvent;

  void InjectDependencies(platform::di::Injector& injector) override;
  void Construct(ShopListElement::Factory& shopListElementPool, ShopConfiguration& configuration);

  ShopListElement* AddElement(const ShopItemPtr& item, bool isSelected);
  ShopListElement* BoundedAddElement(const ShopItemPtr& item, bool isSelected);
  ShopListElement* TryGet(const IShopItem& item) const;
  std::int32_t CategoryId() const;
  void Unbind();

  const std::vector<ShopListElement*>& Elements() const { return shopItemViews_; }
  int MaxElementsPerPage() const { return maxElementsPerPage_; }

 private:
  void BindShopElementEvents(ShopListElement& cell);

  std::vector<ShopListElement*> shopItemViews_;
  ShopListElement::Factory* shopListElementPool_ = nullptr;
  int maxElementsPerPage_ = 1;
};

// The pool of pages: copies of the page template kept inactive under the pool holder; a spawned page
// becomes the pager's last page.
class ShopShowroomPage::ObjectPool
    : public platform::engine::ComponentPool<ShopShowroomPage, platform::widgets::HorizontalPager&> {
 public:
  using ComponentPool::ComponentPool;

  // Takes the pool holder (the node bound under the id "object_pool_go").
  void InjectDependencies(platform::di::Injector& injector) override;

 protected:
  void Reinitialize(platform::widgets::HorizontalPager& pager, ShopShowroomPage& page) override;
  void OnDespawned(ShopShowroomPage& page) override;

 private:
  platform::engine::Ref<platform::engine::Transform> objectPoolHolder_;
};

}  // namespace game::common_modules::shop
