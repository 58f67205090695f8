#pragma once
// ShopListElement: one cell of a showroom page: the good's icon, a lock marker while it is locked, a
// price panel for locked coin goods, and a selection marker. Cells are pooled: the pool hands a cell
// out with a good and a parent node and takes it back on Dispose.
//
// What a caller may rely on:
//   - Handed out (Reinitialize): the cell remembers the good and its pool, moves under the parent, shows
//     the good's icon, the lock marker exactly when the good is locked, the price panel exactly when
//     ShouldShowPrice() (a present, locked coin good) with the cost as a whole number ("150"), and no
//     selection marker.
//   - A click raises SelectItem(good) (the pointer event is marked used); a click that ends a drag does
//     not, so swiping the pages never picks the cell under the finger. Drags on the cell are raised as
//     OnBeginDragEvent, OnDragEvent and OnEndDragEvent, for the page to pass on to the pager.
//   - Dispose detaches the cell, drops every handler of its four events and gives it back to its pool
//     (once; a cell without a pool is only detached). Missing designer parts are skipped.
#include <memory>

#include "common_modules/shop/IShopItem.h"
#include "platform/core/Event.h"
#include "platform/di/Factory.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentPool.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/PointerEvents.h"

namespace platform::widgets {
class Image;
class Text;
}  // namespace platform::widgets

namespace game::common_modules::shop {

class ShopListElement : public platform::engine::Component,
                        public platform::widgets::IPointerClickHandler,
                        public platform::widgets::IBeginDragHandler,
                        public platform::widgets::IDragHandler,
                        public platform::widgets::IEndDragHandler {
 public:
  class Pool;
  class Factory;

  platform::engine::Ref<platform::engine::GameObject> lockState;
  platform::engine::Ref<platform::engine::GameObject> priceHolder;
  platform::engine::Ref<platform::widgets::Text> cost;
  platform::engine::Ref<platform::engine::GameObject> selection;
  platform::engine::Ref<platform::widgets::Image> itemIcon;

  platform::Event<const ShopItemPtr&> SelectItem;
  platform::Event<platform::widgets::PointerEventData&> OnBeginDragEvent;
  platform::Event<platform::widgets::PointerEventData&> OnEndDragEvent;
  platform::Event<platform::widgets::PointerEventData&> OnDragEvent;

  const ShopItemPtr& Item() const { return item_; }
  void Select(bool isSelected);
  bool IsSelected() const;
  bool ShouldShowPrice() const;
  void Dispose();

  void OnPointerClick(platform::widgets::PointerEventData& eventData) override;
  void OnBeginDrag(platform::widgets::PointerEventData& eventData) override;
  void OnDrag(platform::widgets::PointerEventData& eventData) override;
  void OnEndDrag(platform::widgets::PointerEventData& eventData) override;

  // The pool's steps.
  void Reinitialize(const ShopItemPtr& item, platform::engine::Transform* parent, Pool& pool);
  void OnDespawned() { memoryPool_ = nullptr; }

 private:
  ShopItemPtr item_;
  Pool* memoryPool_ = nullptr;
};

// The pool of cells: copies of the cell template kept inactive under the pool holder.
class ShopListElement::Pool
    : public platform::engine::ComponentPool<ShopListElement, ShopItemPtr, platform::engine::Transform*> {
 public:
  using ComponentPool::ComponentPool;

  // Takes the pool holder (the node bound under the id "object_pool_go").
  void InjectDependencies(platform::di::Injector& injector) override;

 protected:
  void Reinitialize(ShopItemPtr item, platform::engine::Transform* parent, ShopListElement& cell) override {
    cell.Reinitialize(item, parent, *this);
  }
  void OnDespawned(ShopListElement& cell) override;

 private:
  platform::engine::Ref<platform::engine::Transform> holder_;
};

// Makes a cell for (good, parent node), served by the cell pool.
class ShopListElement::Factory : public platform::di::PooledFactory<ShopListElement::Pool> {
 public:
  using PooledFactory::PooledFactory;
};

}  // namespace game::common_modules::shop
