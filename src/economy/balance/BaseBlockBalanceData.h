#pragma once
// A balance record: the cost and income rules of one block type under one balance formula.
//
// GetCost(currentBlock, maxBlockCount) prices the block with 0-based index currentBlock of a block
// type that has maxBlockCount blocks; a record that cannot answer (an index outside its cost table)
// returns nullopt and says why in `failure`. GetIncome(blockCount) is the income per second of that
// many placed blocks: incomeValue x blockCount, or blockCount itself when incomeValue is exactly 0.
// Clone() copies the designer parameters (not what was computed from them), so one record can serve
// as the template of many block types.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game::economy {

class BaseBlockBalanceData {
 public:
  virtual ~BaseBlockBalanceData() = default;

  virtual std::string_view GetBalanceId() const = 0;
  virtual std::optional<double> GetCost(int currentBlock, int maxBlockCount, std::string& failure) = 0;
  virtual double GetIncome(int blockCount) const = 0;
  virtual std::unique_ptr<BaseBlockBalanceData> Clone() const = 0;

 protected:
  static double IncomeOf(double incomeValue, int blockCount) {
    return incomeValue == 0.0 ? static_cast<double>(blockCount) : incomeValue * blockCount;
  }
};

}  // namespace game::economy
