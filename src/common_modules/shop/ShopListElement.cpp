/*
 * Fills a pooled cell from a good, turns pointer input into events, and hands the cell back.
 * Reinitialize starts a use and Dispose ends it; in between, the owner of the cell listens to its
 * events. The pool pointer set at the start also marks the cell as in use.
 */
#include "common_modules/shop/ShopListElement.h"

#include <cstdio>

#include "common/core/StringConstants.h"
#include "common_modules/shop/Reparent.h"
#include "common_modules/shop/ShopCategory.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace game::common_modules::shop {

void ShopListElement::Reinitialize(const ShopItemPtr& item, platform::engine::Transform* parent, Pool& pool) {
  item_ = item;
  memoryPool_ = &pool;
  Reparent(GetTransform(), parent, false);
  if (itemIcon) itemIcon->SetSprite(item_ ? item_->Icon() : std::string());
  if (lockState) lockState->SetActive(item_ && item_->IsLocked());
  if (priceHolder) priceHolder->SetActive(ShouldShowPrice());
  if (cost) cost->SetText(item_ ? std::to_string(item_->Cost()) : std::string());
  // A reused cell may still show the marker from its last use, so it is cleared here; the page
  // sets the real state afterwards.
  Select(false);
}

void ShopListElement::Select(bool isSelected) {
  if (selection) selection->SetActive(isSelected);
}

bool ShopListElement::IsSelected() const { return selection && selection->ActiveSelf(); }

// A locked coin good costing 150 shows its price; a locked reward good does not, though
// Reinitialize still writes its cost text.
bool ShopListElement::ShouldShowPrice() const {
  return item_ && item_->IsLocked() && item_->CategoryId() == static_cast<std::int32_t>(ShopCategory::UnlockForCoins);
}

void ShopListElement::OnPointerClick(platform::widgets::PointerEventData& eventData) {
  eventData.Use();
  if (eventData.dragging) return;
  SelectItem.Raise(item_);
}

void ShopListElement::OnBeginDrag(platform::widgets::PointerEventData& eventData) { OnBeginDragEvent.Raise(eventData); }
void ShopListElement::OnDrag(platform::widgets::PointerEventData& eventData) { OnDragEvent.Raise(eventData); }
void ShopListElement::OnEndDrag(platform::widgets::PointerEventData& eventData) { OnEndDragEvent.Raise(eventData); }

// Handlers are dropped before the cell returns to the pool, so its next user does not inherit
// them. Despawning nulls memoryPool_, so a second Dispose does not despawn again. The good is kept
// until the next Reinitialize.
void ShopListElement::Dispose() {
  Reparent(GetTransform(), nullptr, false);
  SelectItem.Clear();
  OnBeginDragEvent.Clear();
  OnEndDragEvent.Clear();
  OnDragEvent.Clear();
  if (Pool* pool = memoryPool_) pool->Despawn(*this);
}

void ShopListElement::Pool::OnDespawned(ShopListElement& cell) {
  cell.OnDespawned();
  ComponentPool::OnDespawned(cell);
  // Dispose left the cell without a parent; this puts it under the holder, if there is one.
  if (platform::engine::Transform* holder = holder_.Get()) Reparent(cell.GetTransform(), holder, false);
}

void ShopListElement::Pool::InjectDependencies(platform::di::Injector& injector) {
  ComponentPool::InjectDependencies(injector);
  holder_ = injector.TryResolve<platform::engine::Transform>(common::StringConstants::OBJECT_POOL_GO);
}

}  // namespace game::common_modules::shop
