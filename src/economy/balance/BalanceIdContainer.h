#pragma once
// The balance ids: which cost formula is live (the remote "balance_id") and which formula a balance
// record implements.
#include <string_view>

namespace game::economy {

struct BalanceIdContainer {
  static constexpr std::string_view OldBalance = "balance_old";  // exponential cost, rounded
  static constexpr std::string_view NewBalance = "balance_new";  // four-group cost table
};

}  // namespace game::economy
