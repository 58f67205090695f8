#include "economy/balance/NewBlockBalanceData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "economy/balance/BalanceIdContainer.h"
#include "economy/balance/BalanceLimits.h"
#include "platform/core/Log.h"

namespace game::economy {

std::string_view NewBlockBalanceData::GetBalanceId() const { return BalanceIdContainer::NewBalance; }

std::optional<double> NewBlockBalanceData::GetCost(int currentBlock, int maxBlockCount, std::string& failure) {
  if (allCosts_.empty() && maxBlockCount > 0) allCosts_ = BuildTable(a, b, maxBlockCount);
  const std::int64_t index = std::min<std::int64_t>(currentBlock, std::int64_t{maxBlockCount} - 1);
  if (index < 0 || index >= static_cast<std::int64_t>(allCosts_.size())) {
    failure = fmt::format("Index {} is outside the cost table of {} entries", index, allCosts_.size());
    return std::nullopt;
  }
  return allCosts_[static_cast<std::size_t>(index)];
}

std::vector<double> NewBlockBalanceData::BuildTable(double a, double b, int n) {
  std::vector<double> table;
  if (n <= 0) return table;
  table.reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) table.push_back(CalculateCost(a, b, table, k, n));
  return table;
}

double NewBlockBalanceData::CalculateCost(double a, double b, const std::vector<double>& table, int k, int n) {
  const float count = static_cast<float>(n);
  const int b1 = static_cast<int>(std::ceil(firstGroup * count));
  const int b2 = static_cast<int>(std::ceil(secondGroup * count));
  const int b3 = static_cast<int>(std::ceil(thirdGroup * count));
  const int b4 = static_cast<int>(std::ceil(fourthGroup * count));
  // The table holds every entry below k, and each bound tested below is below k.
  double base = 0.0;
  double offset = 0.0;
  if (b1 < k && k <= b2) {
    base = table[static_cast<std::size_t>(b1)];
    offset = static_cast<double>(firstGroup * count);
  }
  if (b2 < k && k <= b3) {
    base = table[static_cast<std::size_t>(b2)];
    offset = static_cast<double>(secondGroup * count);
  }
  if (b3 < k && k <= b4) {
    base = table[static_cast<std::size_t>(b3)];
    offset = static_cast<double>(thirdGroup * count);
  }
  const double v = std::floor(base) + a * std::pow(b, static_cast<double>(k) - offset);
  return v == 0.0 ? 1.0 : v;
}

std::string NewBlockBalanceData::CostProblem(double a, double b, int blockCount) {
  if (!std::isfinite(a) || !std::isfinite(b)) return "a or b is not a finite number";
  if (blockCount > 0) {
    const std::vector<double> table = BuildTable(a, b, blockCount);
    for (std::size_t k = 0; k < table.size(); ++k) {
      const double cost = table[k];
      if (!std::isfinite(cost) || cost < 0.0 || cost > BalanceLimits::kMaxCost)
        return fmt::format("block {} of {} would cost {}", k, blockCount, cost);
    }
    return {};
  }
  // Any count up to the limit: entry k adds a x b^e, e at most N/4 + 1, to the floored end of the
  // previous group, so no entry exceeds 4 x max(1, a x max(1, b)^(N/4 + 1)). With a or b below zero
  // some count has a negative entry (or a fractional power of a negative number).
  if (a < 0.0 || b < 0.0) return "a or b is negative";
  const double exponent = BalanceLimits::kMaxBlockCount / 4.0 + 1.0;
  const double bound = 4.0 * std::max(1.0, a * std::pow(std::max(1.0, b), exponent));
  if (!std::isfinite(bound) || bound > BalanceLimits::kMaxCost)
    return fmt::format("a block of a type of up to {} blocks could cost {}", BalanceLimits::kMaxBlockCount, bound);
  return {};
}

void NewBlockBalanceData::UpdateValues(double a_, double b_, double incomeValue_) {
  a = a_;
  b = b_;
  incomeValue = incomeValue_;
}

std::unique_ptr<BaseBlockBalanceData> NewBlockBalanceData::Clone() const {
  return std::make_unique<NewBlockBalanceData>(a, b, incomeValue);
}

}  // namespace game::economy
