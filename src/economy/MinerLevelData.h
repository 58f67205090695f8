#pragma once
// One level of the miner: the idle income (coins per second) that unlocks it, the coins one tap earns
// at it before the tap bar's multiplier, and what upgrading to it costs. A read-only value.
namespace game::economy {

class MinerLevelData {
 public:
  MinerLevelData(double requiredIdleIncome, double tapIncome, double cost)
      : requiredIdleIncome_(requiredIdleIncome), tapIncome_(tapIncome), cost_(cost) {}

  double RequiredIdleIncome() const { return requiredIdleIncome_; }
  double TapIncome() const { return tapIncome_; }
  double Cost() const { return cost_; }

 private:
  double requiredIdleIncome_;
  double tapIncome_;
  double cost_;
};

}  // namespace game::economy
