#include "economy/balance/NewBlockBalanceData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "economy/balance/BalanceIdContainer.h"
#include "platform/core/Log.h"

namespace game::economy {

std::string_view NewBlockBalanceData::GetBalanceId() const { return BalanceIdContainer::NewBalance; }

std::optional<double> NewBlockBalanceData::GetCost(int currentBlock, int maxBlockCount, std::string& failure) {
  if (allCosts_.empty() && maxBlockCount > 0) {
    allCosts_.reserve(static_cast<std::size_t>(maxBlockCount));
    for (int k = 0; k < maxBlockCount; ++k) allCosts_.push_back(CalculateCost(k, maxBlockCount));
  }
  const std::int64_t index = std::min<std::int64_t>(currentBlock, std::int64_t{maxBlockCount} - 1);
  if (index < 0 || index >= static_cast<std::int64_t>(allCosts_.size())) {
    failure = fmt::format("Index {} is outside the cost table of {} entries", index, allCosts_.size());
    return std::nullopt;
  }
  return allCosts_[static_cast<std::size_t>(index)];
}

double NewBlockBalanceData::CalculateCost(int k, int n) const {
  const float count = static_cast<float>(n);
  const int b1 = static_cast<int>(std::ceil(firstGroup * count));
  const int b2 = static_cast<int>(std::ceil(secondGroup * count));
  const int b3 = static_cast<int>(std::ceil(thirdGroup * count));
  const int b4 = static_cast<int>(std::ceil(fourthGroup * count));
  // The table holds every entry below k, and each bound tested below is below k.
  double base = 0.0;
  double offset = 0.0;
  if (b1 < k && k <= b2) {
    base = allCosts_[static_cast<std::size_t>(b1)];
    offset = static_cast<double>(firstGroup * count);
  }
  if (b2 < k && k <= b3) {
    base = allCosts_[static_cast<std::size_t>(b2)];
    offset = static_cast<double>(secondGroup * count);
  }
  if (b3 < k && k <= b4) {
    base = allCosts_[static_cast<std::size_t>(b3)];
    offset = static_cast<double>(thirdGroup * count);
  }
  const double v = std::floor(base) + a * std::pow(b, static_cast<double>(k) - offset);
  return v == 0.0 ? 1.0 : v;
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
