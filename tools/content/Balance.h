#pragma once
// The balance of every model: parameters of both cost formulas per block type, fitted so that a model
// takes its target time, and the simulation that measures that time.
//
// The simulated player spends idle income only (no taps, boosts or offline income) and always buys the
// cheapest block its stages allow, at most one every kHoldStep seconds (a held build button). Costs and
// incomes both scale with the finished-models base, so a model's time does not depend on it.
//
// Per model: incomeValue = kModelIncomeGrowth / detail count, so finishing a model multiplies the
// finished-models base by kModelIncomeGrowth; "balance_new": b = kQuarterGrowth^(4 / N) (a type's cost
// grows kQuarterGrowth-fold within each quarter of its N details); "balance_old": b = kOldGrowth^(1/N);
// the a of each formula is the one that brings the simulated time closest to the target.
#include <string>
#include <vector>

#include "gameplay/ModelFile.h"

namespace tools::content {

inline constexpr double kModelIncomeGrowth = 30.0;
inline constexpr double kQuarterGrowth = 3.0;
inline constexpr double kOldGrowth = 12.0;
inline constexpr double kHoldStep = 0.2;

struct BlockBalance {
  std::string blockId;
  int blockCount = 0;  // the block type's details
  double newA = 1, newB = 1;
  double oldA = 1, oldB = 1;  // read by the game as single precision
  double incomeValue = 1;
};

struct ModelBalance {
  std::string modelId;
  std::vector<BlockBalance> blocks;
  double newMinutes = 0;  // simulated under "balance_new"
  double oldMinutes = 0;  // simulated under "balance_old"
};

ModelBalance FitBalance(const game::gameplay::ModelFile& file, double targetMinutes);
// Minutes to finish the model from nothing, or a negative value when the stages never let it finish.
double SimulateMinutes(const game::gameplay::ModelFile& file, const ModelBalance& balance, bool newFormula);

// Whether the stages let every detail be built (no block type waits forever).
bool CanFinish(const game::gameplay::ModelFile& file);

// The balance table's text: `existing` (the current file, may be empty) with its "levelBalances"
// replaced by these models; other members are kept.
std::string BalanceJson(const std::vector<ModelBalance>& models, const std::string& existing);

}  // namespace tools::content
