#pragma once
// EconomyData (settings): a designer-set record of one balance formula's parameters per block: the
// balance id, the income of one block and the cost parameters a and b. Nothing binds or reads it; the
// balance table (economy/balance) carries the parameters the game uses. Not the saved economy record
// of the player (gameplay/data/EconomyData.h).
#include <string>

#include "platform/json/Members.h"

namespace game::economy {

class EconomyData {
 public:
  const std::string& BalanceId() const { return balanceId; }
  double IncomeValuePerBlock() const { return incomeValuePerBlock; }
  float A() const { return a; }
  float B() const { return b; }

  static void Describe(platform::json::Members<EconomyData>& m) {
    m.Field("balanceId", &EconomyData::balanceId)
        .Field("incomeValuePerBlock", &EconomyData::incomeValuePerBlock)
        .Field("a", &EconomyData::a)
        .Field("b", &EconomyData::b);
  }

 private:
  std::string balanceId;
  double incomeValuePerBlock = 1.0;
  float a = 1.0f;
  float b = 1.0f;
};

}  // namespace game::economy
