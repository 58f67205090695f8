#pragma once
// "multipliers_duration": how long each timed income multiplier runs, read with the general reader:
//   {"Values": [{"Id": "x5", "Duration": seconds}]}
// Ids are "x" followed by the multiplier ("x2", "x5"); the shop's income multipliers, the five-fold
// profit popup ("x5") and the wheel of fortune look their durations up here.
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Members.h"

namespace game::config {

struct MultiplierDurationRemoteData {
  std::string Id;
  int Duration = 0;

  static void Describe(platform::json::Members<MultiplierDurationRemoteData>& m) {
    m.Field("Id", &MultiplierDurationRemoteData::Id).Field("Duration", &MultiplierDurationRemoteData::Duration);
  }
};

struct MultipliersDurationRemoteData {
  std::vector<MultiplierDurationRemoteData> Values;

  // The first entry with this id, or null.
  const MultiplierDurationRemoteData* Find(std::string_view id) const {
    for (const auto& entry : Values) {
      if (entry.Id == id) return &entry;
    }
    return nullptr;
  }

  static void Describe(platform::json::Members<MultipliersDurationRemoteData>& m) {
    m.Field("Values", &MultipliersDurationRemoteData::Values);
  }
};

}  // namespace game::config
