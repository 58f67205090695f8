#pragma once
// An item of the player's inventory as the profile knows it: InventoryId is the key of the item in the
// profile's item map (UserInventory). The library shop's goods extend it.
#include <string>

namespace game::common {

class IInventoryItem {
 public:
  virtual ~IInventoryItem() = default;
  virtual const std::string& InventoryId() const = 0;
};

}  // namespace game::common
