#pragma once
// ShopController: connects one library shop view to its model and the unlock manager. Each view that
// asks for a controller gets its own, with its own model.
//
// What a caller may rely on:
//   - Open(view) remembers the view, opens the model at the view's inventory, refills the view on every
//     model update from then on, and fills it once now. Close() forgets the view and closes the model.
//   - UnlockItem(good) does nothing for a null or unlocked good; otherwise it asks the unlock manager,
//     and on success, when the shop is still open, the view selects the good's new cell (found by id;
//     the model has been refilled by then), which equips it. An answer that comes after the view is
//     gone or the controller was destroyed is dropped.
//   - UnlockRandomWithReward() unlocks a uniformly drawn good of the locked reward goods (the engine's
//     integer range); none: nothing.
//   - OnItemSelected(good) is the model's SetSelectedItem; SelectInventoryCategory(id) loads that
//     inventory into the model (the view is refilled through the model's update while open).
#include <string>

#include "common_modules/shop/IShopItem.h"
#include "common_modules/shop/ShopModel.h"
#include "common_modules/shop/UnlockManager.h"
#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/engine/Ref.h"

namespace game::common_modules::shop {

class ShopView;

class ShopController {
 public:
  using Deps = platform::di::Deps<ShopModel&, UnlockManager&>;
  ShopController(ShopModel& shopModel, UnlockManager& unlockManager)
      : shopModel_(shopModel), unlockManager_(unlockManager) {}

  void Open(ShopView& shopView);
  void Close();
  bool IsOpen() const { return static_cast<bool>(shopView_); }

  void UnlockItem(const ShopItemPtr& item);
  void UnlockRandomWithReward();
  void OnItemSelected(const ShopItemPtr& item);
  void SelectInventoryCategory(const std::string& inventoryCategoryId);

  ShopModel& Model() const { return shopModel_; }

 private:
  void ListShopItems();

  ShopModel& shopModel_;
  UnlockManager& unlockManager_;
  platform::engine::Ref<ShopView> shopView_;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::common_modules::shop
