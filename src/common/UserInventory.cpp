/*
 * Keeps amounts by id in one map: reading never adds an entry, while updates go through Entry,
 * which adds a missing id at 0.
 */
#include "common/UserInventory.h"

#include <cmath>

namespace game::common {

void UserInventory::InitDefaultData() { inventoryItems_.clear(); }

double& UserInventory::Entry(std::string_view itemId) {
  auto it = inventoryItems_.find(itemId);
  if (it == inventoryItems_.end()) it = inventoryItems_.emplace(std::string(itemId), 0.0).first;
  return it->second;
}

double UserInventory::GetItemCount(std::string_view itemId) const {
  const auto it = inventoryItems_.find(itemId);
  return it == inventoryItems_.end() ? 0.0 : it->second;
}

bool UserInventory::TryUpdateItem(std::string_view itemId, double amount) {
  // Checked before Entry, so a refused amount adds no id; NaN would also get past the sum < 0 test
  // below.
  if (!std::isfinite(amount) || !std::isfinite(GetItemCount(itemId) + amount)) return false;
  double& stored = Entry(itemId);
  const double sum = stored + amount;
  // With 5 stored, -5 gives 0 and is kept; -6 gives -1 and leaves the 5.
  if (sum < 0) return false;
  stored = sum;
  return true;
}

void UserInventory::ResetItem(std::string_view itemId) { Entry(itemId) = 0.0; }

bool UserInventory::HasItem(std::string_view itemId) const { return inventoryItems_.contains(itemId); }

bool UserInventory::AddItem(std::string_view itemId, double count) {
  if (!std::isfinite(count) || !std::isfinite(GetItemCount(itemId) + count)) return false;
  Entry(itemId) += count;
  return true;
}

}  // namespace game::common
