#pragma once
// The saved wallet and item inventory (UserInventory.sav): one map from a currency or item id to a
// double amount. Currencies and items share the map; a new player has no entries, so every id reads 0
// until it is first credited.
//
// What a caller may rely on:
//   - TryUpdateItem adds a signed amount and refuses (false, nothing stored) a result below zero; a
//     refused change still leaves the id entered with its amount (0 for a new id). A result of exactly 0
//     is accepted; there is no upper bound.
//   - TryUpdateItem and AddItem refuse an amount that is NaN or infinite, or a sum that would not be
//     finite: nothing changes, not even the id's entry. A NaN in the wallet would let every later spend
//     pass and could not be written to the save file.
//   - HasItem is true for an id that is present, whatever its amount.
// The profile (BaseUserProfileModel) wraps these operations with events.
#include <map>
#include <string>
#include <string_view>

#include "common/SaveableBase.h"
#include "platform/json/Members.h"

namespace game::common {

class UserInventory : public SaveableBase {
 public:
  using Items = std::map<std::string, double, std::less<>>;

  void InitDefaultData() override;

  double GetItemCount(std::string_view itemId) const;
  bool TryUpdateItem(std::string_view itemId, double amount);
  void ResetItem(std::string_view itemId);
  bool HasItem(std::string_view itemId) const;
  // Adds count with no lower bound; false when the amount is refused (see above).
  bool AddItem(std::string_view itemId, double count = 1.0);

  const Items& InventoryItems() const { return inventoryItems_; }

  static void Describe(platform::json::Members<UserInventory>& m) {
    m.Field("_inventoryItems", &UserInventory::inventoryItems_);
  }

 private:
  double& Entry(std::string_view itemId);

  Items inventoryItems_;
};

}  // namespace game::common
