#pragma once
// The saved shop state: the UTC time from which the advertisement-paid shop item can be taken again
// (the smallest date-time, written without a zone, until the first such purchase).
#include "platform/core/DateTime.h"
#include "platform/json/Members.h"

namespace game::gameplay {

struct ShopPlayerData {
  platform::core::DateTime timeWhenRewardedItemBecameAvailable = platform::core::DateTime::MinValue();

  static void Describe(platform::json::Members<ShopPlayerData>& m) {
    m.Field("timeWhenRewardedItemBecameAvailable", &ShopPlayerData::timeWhenRewardedItemBecameAvailable);
  }
};

}  // namespace game::gameplay
