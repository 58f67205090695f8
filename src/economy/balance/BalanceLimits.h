#pragma once
// The limits inside which the balance keeps every price a usable number. Remote overrides and the
// content's balance records are checked against them before they can price a block.
//   - kMaxBlockCount: the most details one block type may have (the content tool refuses larger
//     models); a record whose block count is not known is checked for every count up to it.
//   - kMaxCost: the highest cost a balance record may give before the multipliers. Any cost
//     coefficient (a float, at most about 3.4e38) keeps such a cost finite.
namespace game::economy {

struct BalanceLimits {
  static constexpr int kMaxBlockCount = 1500;
  static constexpr double kMaxCost = 1e250;
};

}  // namespace game::economy
