/*
 * Fits cost parameters by playing each model through and writes the results as JSON. FitBalance
 * runs FitA once per formula; FitA builds trial tables with Scaled and times each with
 * SimulateMinutes, which buys details one at a time under the stage rule in Available. CanFinish
 * walks the same rule without prices. A ModelBalance must list its blocks in the order of the
 * file's blocks, because the simulation pairs the two by index.
 */
#include "Balance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "economy/balance/NewBlockBalanceData.h"
#include "economy/balance/OldBlockBalanceData.h"

namespace tools::content {

using game::gameplay::ModelBlockData;
using game::gameplay::ModelFile;

namespace {

// Whether the next detail of block type t may be built (the build button's stage rule).
bool Available(const ModelFile& file, std::size_t t, const std::vector<int>& placed) {
  const ModelBlockData& block = file.blocks[t];
  if (placed[t] >= static_cast<int>(block.details.size())) return false;
  if (block.stages.empty()) return true;
  // Stages are tried in order: an unmet requirement ends the search, while a used-up total moves
  // on to the next stage. With totals 4 and then 8, the fifth detail needs the requirements of
  // both stages.
  for (const auto& stage : block.stages) {
    if (!stage.requiredBlock.empty()) {
      int req = -1;
      for (std::size_t o = 0; o < file.blocks.size(); ++o)
        if (file.blocks[o].id == stage.requiredBlock) req = static_cast<int>(o);
      if (req < 0) return false;
      // Capped at what the required type has, so a count of 20 on a type with 12 details is met at
      // 12.
      const int needed = std::min(stage.requiredCount, static_cast<int>(file.blocks[req].details.size()));
      if (placed[req] < needed) return false;
    }
    if (placed[t] < stage.totalAvailable) return true;
  }
  return false;
}

double Signif(double v, int digits) {
  // Zero has no logarithm, so it is returned before the scale is computed.
  if (v == 0 || !std::isfinite(v)) return v;
  // For 0.0123456789 and 6 digits the floored logarithm is -2, the scale 10^7, and the result
  // 123457 / 10^7 = 0.0123457.
  const double scale = std::pow(10.0, digits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(v)))));
  return std::round(v * scale) / scale;
}

ModelBalance Scaled(const ModelFile& file, double newA, double oldA) {
  ModelBalance m;
  m.modelId = file.id;
  const double value = kModelIncomeGrowth / std::max(1, file.DetailCount());
  for (const ModelBlockData& block : file.blocks) {
    const double n = std::max<std::size_t>(1, block.details.size());
    BlockBalance b;
    b.blockId = block.id;
    b.blockCount = static_cast<int>(block.details.size());
    b.incomeValue = Signif(value, 6);
    b.newA = Signif(newA, 6);
    // With 8 details this is 3^(4/8), about 1.732, so the cost triples every two details.
    b.newB = Signif(std::pow(kQuarterGrowth, 4.0 / n), 6);
    b.oldA = Signif(oldA, 6);
    b.oldB = Signif(std::pow(kOldGrowth, 1.0 / n), 6);
    m.blocks.push_back(b);
  }
  return m;
}

// The a (same for every block type) that makes the simulated time closest to the target. A scan, not a
// bisection: the floors in the cost table make the time step, not rise smoothly, with a.
double FitA(const ModelFile& file, double targetSeconds, bool newFormula) {
  double best = 1.0, bestMiss = std::numeric_limits<double>::max();
  // Steps of 2% over eight decades give roughly 930 simulations per call.
  for (double a = 1e-2; a < 1e6; a *= 1.02) {
    const double seconds = SimulateMinutes(file, Scaled(file, a, a), newFormula) * 60.0;
    const double miss = std::fabs(seconds - targetSeconds);
    // A model that cannot finish yields negative seconds, which are skipped; if every run does,
    // the starting value 1.0 is returned. Equal misses keep the smaller a.
    if (seconds >= 0 && miss < bestMiss) bestMiss = miss, best = a;
  }
  return best;
}

}  // namespace

double SimulateMinutes(const ModelFile& file, const ModelBalance& balance, bool newFormula) {
  std::vector<std::unique_ptr<game::economy::BaseBlockBalanceData>> records;
  for (const BlockBalance& b : balance.blocks) {
    if (newFormula)
      records.push_back(std::make_unique<game::economy::NewBlockBalanceData>(b.newA, b.newB, b.incomeValue));
    else
      records.push_back(std::make_unique<game::economy::OldBlockBalanceData>(
          static_cast<float>(b.oldA), static_cast<float>(b.oldB), b.incomeValue));
  }
  std::vector<int> placed(file.blocks.size(), 0);
  const int total = file.DetailCount();
  double coins = 0, seconds = 0;
  std::string failure;
  for (int step = 0; step < total; ++step) {
    int best = -1;
    double bestCost = std::numeric_limits<double>::max();
    for (std::size_t t = 0; t < file.blocks.size(); ++t) {
      if (!Available(file, t, placed)) continue;
      const int n = static_cast<int>(file.blocks[t].details.size());
      const double cost = records[t]->GetCost(placed[t], n, failure).value_or(1.0);
      // The strict comparison gives ties to the type listed first.
      if (cost < bestCost) bestCost = cost, best = static_cast<int>(t);
    }
    if (best < 0) return -1.0;
    // The base of 1 gives the player an income before anything is placed and starts the sum that
    // the wait is divided by.
    double income = 1.0;
    for (std::size_t t = 0; t < file.blocks.size(); ++t) income += records[t]->GetIncome(placed[t]);
    // With 10 coins, a cost of 40 and an income of 3, the wait is 10 s and leaves 0 coins. If the
    // coins already cover the cost, the hold step applies and the surplus carries over.
    const double wait = std::max(kHoldStep, (bestCost - coins) / income);
    coins += wait * income - bestCost;
    seconds += wait;
    ++placed[best];
  }
  return seconds / 60.0;
}

bool CanFinish(const ModelFile& file) {
  std::vector<int> placed(file.blocks.size(), 0);
  for (int step = 0, total = file.DetailCount(); step < total; ++step) {
    // Taking the first available type is enough: placing a detail never locks another type, so the
    // order cannot change the answer.
    std::size_t t = 0;
    while (t < file.blocks.size() && !Available(file, t, placed)) ++t;
    if (t == file.blocks.size()) return false;
    ++placed[t];
  }
  return true;
}

ModelBalance FitBalance(const ModelFile& file, double targetMinutes) {
  const double target = targetMinutes * 60.0;
  ModelBalance m = Scaled(file, FitA(file, target, true), FitA(file, target, false));
  // Timed again with the final rounded parameters, so the reported minutes belong to the values
  // that are written out.
  m.newMinutes = SimulateMinutes(file, m, true);
  m.oldMinutes = SimulateMinutes(file, m, false);
  return m;
}

std::string BalanceJson(const std::vector<ModelBalance>& models, const std::string& existing) {
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  if (!existing.empty()) {
    // Parsing without exceptions: malformed text gives a value that is not an object, and the
    // table then starts from an empty one.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(existing, nullptr, false);
    if (parsed.is_object()) root = std::move(parsed);
  }
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  for (const ModelBalance& m : models) {
    nlohmann::ordered_json blocks = nlohmann::ordered_json::array();
    for (const BlockBalance& b : m.blocks) {
      // A brace list of string-keyed pairs becomes an object; the list holding the two balance
      // objects becomes an array.
      blocks.push_back(
          {{"blockId", b.blockId},
           {"blockCount", b.blockCount},
           {"balanceDataList",
            {{{"balanceId", "balance_old"}, {"a", b.oldA}, {"b", b.oldB}, {"incomeValue", b.incomeValue}},
             {{"balanceId", "balance_new"}, {"a", b.newA}, {"b", b.newB}, {"incomeValue", b.incomeValue}}}}});
    }
    levels.push_back({{"levelId", m.modelId}, {"levelBlockBalances", std::move(blocks)}});
  }
  root["levelBalances"] = std::move(levels);
  return root.dump(2) + "\n";
}

}  // namespace tools::content
