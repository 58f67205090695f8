#pragma once
// The remote document "floors_unlock_cost": {"value": [numbers]}, read with the exact-name mapping
// (platform::json::ReadExact). value[i] is the "ruby" price of opening floor i of the catalogue's floor
// list (0 = the first floor). Not saved. An index from the floor list is checked against value.size()
// by the reader of the price.
#include <vector>

#include "platform/json/Members.h"

namespace game::gameplay {

struct FloorsUnlockCost {
  std::vector<double> value;

  static void Describe(platform::json::Members<FloorsUnlockCost>& m) { m.Field("value", &FloorsUnlockCost::value); }
};

}  // namespace game::gameplay
