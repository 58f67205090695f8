#pragma once
// Balance records for the economy tests.
#include <memory>
#include <string>

#include "economy/balance/AllBalanceData.h"
#include "economy/balance/NewBlockBalanceData.h"
#include "economy/balance/OldBlockBalanceData.h"

namespace testsupport {

// A block type with both formulas, a and b the same in each.
inline game::economy::LevelBlockBalance Block(std::string id, double a, double b, double income) {
  game::economy::LevelBlockBalance block(std::move(id));
  block.Add(std::make_unique<game::economy::OldBlockBalanceData>(static_cast<float>(a), static_cast<float>(b), income));
  block.Add(std::make_unique<game::economy::NewBlockBalanceData>(a, b, income));
  return block;
}

}  // namespace testsupport
