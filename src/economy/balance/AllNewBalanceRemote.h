#pragma once
// "balance_new_parameters": remote overrides of the "balance_new" records' parameters per model and
// block type, read with the general reader (names without regard to case; a missing number reads 0):
//   {"value": [{"LevelId": "House", "BlockBalanceRemoteArray":
//               [{"BlockId": "roof", "BalanceId": "balance_new", "a": 2, "b": 1.1, "incomeValue": 3}]}]}
#include <string>
#include <vector>

#include "platform/json/Members.h"

namespace game::economy {

struct NewBalanceRemote {
  std::string BlockId;
  std::string BalanceId;
  double a = 0.0;
  double b = 0.0;
  double incomeValue = 0.0;

  static void Describe(platform::json::Members<NewBalanceRemote>& m) {
    m.Field("BlockId", &NewBalanceRemote::BlockId)
        .Field("BalanceId", &NewBalanceRemote::BalanceId)
        .Field("a", &NewBalanceRemote::a)
        .Field("b", &NewBalanceRemote::b)
        .Field("incomeValue", &NewBalanceRemote::incomeValue);
  }
};

struct NewBalanceLevelRemote {
  std::string LevelId;
  std::vector<NewBalanceRemote> BlockBalanceRemoteArray;

  static void Describe(platform::json::Members<NewBalanceLevelRemote>& m) {
    m.Field("LevelId", &NewBalanceLevelRemote::LevelId)
        .Field("BlockBalanceRemoteArray", &NewBalanceLevelRemote::BlockBalanceRemoteArray);
  }
};

struct AllNewBalanceRemote {
  std::vector<NewBalanceLevelRemote> value;

  static void Describe(platform::json::Members<AllNewBalanceRemote>& m) {
    m.Field("value", &AllNewBalanceRemote::value);
  }
};

}  // namespace game::economy
