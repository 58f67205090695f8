#pragma once
// The designer's side of one shop product: its display name and the id that the remote product
// documents refer to it by. ProductLocalDataList is the shop installer's list of them, in designer
// order; content/Shop/ShopProducts.json holds the game's (read with these member names).
#include <string>
#include <vector>

#include "platform/json/Members.h"

namespace game::economy {

struct BaseProductLocalData {
  std::string productName;
  std::string id;

  const std::string& Name() const { return productName; }
  const std::string& Id() const { return id; }

  static void Describe(platform::json::Members<BaseProductLocalData>& m) {
    m.Field("productName", &BaseProductLocalData::productName).Field("id", &BaseProductLocalData::id);
  }
};

using ProductLocalDataList = std::vector<BaseProductLocalData>;

}  // namespace game::economy
