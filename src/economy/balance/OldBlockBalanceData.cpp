/*
 * Prices a block directly from its index on each query, with no table and no state kept between
 * calls.
 */
#include "economy/balance/OldBlockBalanceData.h"

#include <cmath>

#include "economy/balance/BalanceIdContainer.h"
#include "platform/core/Text.h"

namespace game::economy {

std::string_view OldBlockBalanceData::GetBalanceId() const { return BalanceIdContainer::OldBalance; }

// With a = 10 and b = 1.5, block 2 gives 22.5, which rounds to 22; failure is never written.
std::optional<double> OldBlockBalanceData::GetCost(int currentBlock, int, std::string&) {
  const double v = static_cast<double>(a) * std::pow(static_cast<double>(b), currentBlock);
  const double rounded = platform::core::RoundHalfEven(v);
  return rounded == 0.0 ? 1.0 : rounded;
}

std::unique_ptr<BaseBlockBalanceData> OldBlockBalanceData::Clone() const {
  return std::make_unique<OldBlockBalanceData>(a, b, incomeValue);
}

}  // namespace game::economy
