#pragma once
// The "balance_old" record: cost = a x b^currentBlock (computed in double from the single-precision
// parameters), rounded to the nearest whole number with halves to the even neighbour; a cost that
// rounds to 0 is 1. maxBlockCount is not used.
#include "economy/balance/BaseBlockBalanceData.h"

namespace game::economy {

class OldBlockBalanceData final : public BaseBlockBalanceData {
 public:
  float a = 1.0f;
  float b = 1.0f;
  double incomeValue = 1.0;

  OldBlockBalanceData() = default;
  OldBlockBalanceData(float a_, float b_, double incomeValue_) : a(a_), b(b_), incomeValue(incomeValue_) {}

  std::string_view GetBalanceId() const override;
  std::optional<double> GetCost(int currentBlock, int maxBlockCount, std::string& failure) override;
  double GetIncome(int blockCount) const override { return IncomeOf(incomeValue, blockCount); }
  std::unique_ptr<BaseBlockBalanceData> Clone() const override;
};

}  // namespace game::economy
