#pragma once
// The saved player profile of the common library (UserData.sav): name, equipped items by item type,
// and the library's own level (the game keeps its level in PlayerData; this one is read only by the
// library's demo code).
#include <map>
#include <string>

#include "common/SaveableBase.h"
#include "platform/json/Members.h"

namespace game::common {

class UserData : public SaveableBase {
 public:
  std::string Name = "Player";
  std::map<std::string, std::string> EquippedItemIds;  // item type -> equipped item id
  int Level = 0;

  static void Describe(platform::json::Members<UserData>& m) {
    m.Field("Name", &UserData::Name);
    m.Field("EquippedItemIds", &UserData::EquippedItemIds);
    m.Field("Level", &UserData::Level);
  }
};

}  // namespace game::common
