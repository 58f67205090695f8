#pragma once
// The player's wallet and item inventory, over the saved records UserInventory and UserData.
//
// What a caller may rely on:
//   - The profile holds no amounts: every call reads the live records from the save container, so it
//     always works on what the container saves. Calls before UserProfileInstaller registered the records
//     throw the container's "not found ... in container".
//   - TryUpdateWallet adds a signed amount; a result below zero, or an amount that is NaN or infinite
//     (or a sum that would be), is refused with false and no event. Every accepted change raises
//     OnWalletUpdated. A refused first spend leaves the id entered with 0.
//   - Events are raised synchronously after the change, on the caller's thread; each handler is a
//     catch-and-log boundary (platform::Event). OnStatsUpdated is never raised.
//   - Nothing here saves: changes reach the files when the save container saves.
#include <string>
#include <string_view>

#include "common/DataContainer.h"
#include "common/UserData.h"
#include "common/UserInventory.h"
#include "common/UserStats.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"

namespace game::common {

class BaseUserProfileModel {
 public:
  static constexpr std::string_view DEFAULT_ITEM_ID = "default_item";
  static constexpr std::string_view CURRENT_ITEM_CATEGORY = "current_item";

  using Deps = platform::di::Deps<DataContainer&>;
  explicit BaseUserProfileModel(DataContainer& dataContainer);

  platform::Event<> OnWalletUpdated;
  platform::Event<> OnInventoryUpdated;
  platform::Event<UserData&> OnDataUpdated;
  platform::Event<UserStats&> OnStatsUpdated;

  double GetCurrencyCount(std::string_view currency) const;
  bool TryUpdateWallet(std::string_view currency, double amount);
  void ResetWallet(std::string_view currency);

  // True for DEFAULT_ITEM_ID always, otherwise when the inventory has the id (whatever its amount).
  bool HasItem(std::string_view itemId) const;
  // Adds count with no lower bound and raises OnInventoryUpdated; a NaN or infinite count is refused
  // (false, no event).
  bool AddItem(std::string_view itemId, double count = 1.0);

  // The equipped item of a type, DEFAULT_ITEM_ID when none is.
  std::string GetEquippedItemId(std::string_view itemType) const;
  // Stores the item under the type (no ownership check) and raises OnDataUpdated.
  void EquipItem(std::string_view itemType, std::string_view inventoryId);

  std::string CurrentItemId() const { return GetEquippedItemId(CURRENT_ITEM_CATEGORY); }
  void SetCurrentItemId(std::string_view value) { EquipItem(CURRENT_ITEM_CATEGORY, value); }

 private:
  UserInventory& Inventory() const { return dataContainer_.GetData<UserInventory>(); }
  UserData& Data() const { return dataContainer_.GetData<UserData>(); }

  DataContainer& dataContainer_;
};

}  // namespace game::common
