#pragma once
// The price of opening a floor, from the remote list of floor prices (FloorsUnlockCost::value, in
// rubies, indexed by floor): entry `index` when there is one and it is a finite number of at least 0;
// none otherwise (a negative index included). A floor without a price shows no unlock panel and
// cannot be bought.
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace game::gameplay {

inline std::optional<double> FloorPrice(const std::vector<double>& prices, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= prices.size()) return std::nullopt;
  const double price = prices[static_cast<std::size_t>(index)];
  if (!std::isfinite(price) || price < 0.0) return std::nullopt;
  return price;
}

}  // namespace game::gameplay
