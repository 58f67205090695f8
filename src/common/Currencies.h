#pragma once
// Currency ids of the common library. The wallet treats every id as a plain string; these are the ones
// the library knows. Amounts are doubles everywhere.
#include <string_view>

namespace game::common {

struct Currencies {
  static constexpr std::string_view COINS = "coins";    // the soft currency of the game
  static constexpr std::string_view KEYS = "keys";      // the library's quest modules; unused by the game
  static constexpr std::string_view REWARD = "reward";  // library shop items paid by a rewarded ad
};

}  // namespace game::common
