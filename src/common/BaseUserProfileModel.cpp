/*
 * Answers wallet, inventory and equipment calls by fetching the live record each time and raising
 * the matching event once the record has changed. Currencies and items share UserInventory, while
 * equipped ids sit in UserData.
 */
#include "common/BaseUserProfileModel.h"

namespace game::common {

BaseUserProfileModel::BaseUserProfileModel(DataContainer& dataContainer) : dataContainer_(dataContainer) {}

double BaseUserProfileModel::GetCurrencyCount(std::string_view currency) const {
  return Inventory().GetItemCount(currency);
}

bool BaseUserProfileModel::TryUpdateWallet(std::string_view currency, double amount) {
  if (!Inventory().TryUpdateItem(currency, amount)) return false;
  OnWalletUpdated.Raise();
  return true;
}

void BaseUserProfileModel::ResetWallet(std::string_view currency) {
  Inventory().ResetItem(currency);
  // There is no result to check here, so the event follows even when the reset changed nothing.
  OnWalletUpdated.Raise();
}

bool BaseUserProfileModel::HasItem(std::string_view itemId) const {
  // The default id is answered before the inventory is asked, so it needs no entry there.
  return itemId == DEFAULT_ITEM_ID || Inventory().HasItem(itemId);
}

bool BaseUserProfileModel::AddItem(std::string_view itemId, double count) {
  if (!Inventory().AddItem(itemId, count)) return false;
  OnInventoryUpdated.Raise();
  return true;
}

std::string BaseUserProfileModel::GetEquippedItemId(std::string_view itemType) const {
  const auto& equipped = Data().EquippedItemIds;
  const auto it = equipped.find(std::string(itemType));
  return it == equipped.end() ? std::string(DEFAULT_ITEM_ID) : it->second;
}

void BaseUserProfileModel::EquipItem(std::string_view itemType, std::string_view inventoryId) {
  UserData& data = Data();
  data.EquippedItemIds.insert_or_assign(std::string(itemType), std::string(inventoryId));
  // Handlers get the live record by reference, so what they change in it is what a later save
  // writes.
  OnDataUpdated.Raise(data);
}

}  // namespace game::common
