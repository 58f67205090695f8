#pragma once
// The placement lists of "ad_interstitial_placements" and "ad_rewarded_placements": {"value": [names]},
// read with the exact-name mapping. The advertisement service asks whether a placement may show.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Members.h"

namespace game::config {

struct AdPlacements {
  std::vector<std::string> value;

  // Exact, case-sensitive; false for every name on an empty list.
  bool HasPlacement(std::string_view placement) const {
    return std::find(value.begin(), value.end(), placement) != value.end();
  }

  static void Describe(platform::json::Members<AdPlacements>& m) { m.Field("value", &AdPlacements::value); }
};

}  // namespace game::config
