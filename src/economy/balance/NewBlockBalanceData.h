#pragma once
// The "balance_new" record: a cost table in four groups, built once per record.
//
// The first cost query builds the table for its maxBlockCount N (N entries; none for N <= 0) and the
// record keeps it for the rest of the process, whatever N later queries pass and whatever
// UpdateValues changes later. A query answers the entry at min(currentBlock, N - 1) with this query's
// N; an index outside the table (an empty table, a negative index, a larger N than the table's) is a
// failure.
//
// Entry k of N: with the group bounds B1..B3 = ceil(0.25 N), ceil(0.5 N), ceil(0.75 N) (single
// precision), entries k <= B1 are a x b^k; an entry in a later group adds a x b^(k - offset) to the
// floored entry at the end of the previous group (offset 0.25 N, 0.5 N or 0.75 N). An entry that is
// exactly 0 is 1. UpdateValues replaces a, b and incomeValue (remote overrides): the income changes at
// once, the costs only for a table not built yet.
//
// CostProblem(a, b, n) says why the table those parameters would build for n blocks cannot price a
// block (an entry negative, not a number, infinite or above BalanceLimits::kMaxCost), or is empty
// when every entry is sound; with n = 0 (count unknown) every count up to kMaxBlockCount is checked.
#include <string>
#include <vector>

#include "economy/balance/BaseBlockBalanceData.h"

namespace game::economy {

class NewBlockBalanceData final : public BaseBlockBalanceData {
 public:
  double a = 1.0;
  double b = 1.0;
  double incomeValue = 1.0;

  NewBlockBalanceData() = default;
  NewBlockBalanceData(double a_, double b_, double incomeValue_) : a(a_), b(b_), incomeValue(incomeValue_) {}

  std::string_view GetBalanceId() const override;
  std::optional<double> GetCost(int currentBlock, int maxBlockCount, std::string& failure) override;
  double GetIncome(int blockCount) const override { return IncomeOf(incomeValue, blockCount); }
  std::unique_ptr<BaseBlockBalanceData> Clone() const override;

  void UpdateValues(double a_, double b_, double incomeValue_);
  const std::vector<double>& AllCosts() const { return allCosts_; }

  static std::string CostProblem(double a, double b, int blockCount);

 private:
  static constexpr float firstGroup = 0.25f;
  static constexpr float secondGroup = 0.5f;
  static constexpr float thirdGroup = 0.75f;
  static constexpr float fourthGroup = 1.0f;

  // Entry k of a table for n blocks; `table` holds the entries below k.
  static double CalculateCost(double a, double b, const std::vector<double>& table, int k, int n);
  static std::vector<double> BuildTable(double a, double b, int n);

  std::vector<double> allCosts_;
};

}  // namespace game::economy
