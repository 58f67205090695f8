#pragma once
// The unlock kind of a library shop good (an item's CategoryId), stored as a 32-bit integer. The view
// lays out one run of pages per kind; any other stored value is kept as it is (a run of its own).
#include <cstdint>

namespace game::common_modules::shop {

enum class ShopCategory : std::int32_t {
  UnlockForCoins = 0,
  UnlockAsReward = 1,
  UnlockWithKeys = 2,
};

// True for the three named kinds.
constexpr bool IsKnownCategory(std::int32_t value) { return value >= 0 && value <= 2; }

}  // namespace game::common_modules::shop
