#pragma once
// A miner upgrade offer: free (the player's first), paid by a rewarded advertisement, or paid in coins,
// with its price in coins (0 unless paid in coins). MinerBoostState keeps the game's integer values.
namespace game::economy {

enum class MinerBoostState { Free = 0, ForAds = 1, ForGold = 2 };

class TapIncomeBoostData {
 public:
  TapIncomeBoostData(double cost, MinerBoostState state) : cost_(cost), state_(state) {}

  static TapIncomeBoostData Free() { return {0.0, MinerBoostState::Free}; }
  static TapIncomeBoostData ForAd() { return {0.0, MinerBoostState::ForAds}; }
  static TapIncomeBoostData ForGold(double cost) { return {cost, MinerBoostState::ForGold}; }

  double Cost() const { return cost_; }
  MinerBoostState State() const { return state_; }

  bool operator==(const TapIncomeBoostData&) const = default;

 private:
  double cost_;
  MinerBoostState state_;
};

}  // namespace game::economy
