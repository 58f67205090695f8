#pragma once
// The service in front of the balance table: the cost of the next block of a block type and the income
// of placed blocks, under the live balance ("balance_id") with the remote cost coefficients and
// parameter overrides.
//
// What a caller may rely on:
//   - CalculateCost(levelId, blockId, blockCount, maxBlockCount, finishIncome), blockCount being the
//     0-based index of the block to buy: the table's cost x finishIncome x the model's coefficient, in
//     that order. The coefficient is 1, except under "balance_old" the model's "income_coeff" entry and
//     under "balance_new" its "income_coeff_new" entry — and, when the application is newer than 2.5,
//     the "House_new" entry for the model "House". A model without an entry has coefficient 1; under a
//     balance id no record implements, every cost is 1 x finishIncome (with the table's error log).
//   - CalculateIncome(levelId, blockId, blockCount, finishIncome): the table's income x finishIncome; no
//     coefficient.
//   - Initialize() applies "balance_new_parameters" and again after every update of the remote record
//     (SyncBalanceWithRemoteConfig; its argument is not consulted). Overrides change "balance_new"
//     records in memory only: their income at once, their costs only where no cost table was built yet.
//     When the application is newer than 2.5 an entry for "House" is skipped and one for "House_new"
//     applies to "House". An entry naming a model, block type or record the table does not list is
//     logged ("SyncBalance Error: ...") and skipped, and nothing is created for it; the others still
//     apply. A document that would give any record a cost table with an entry that is negative, not a
//     number, infinite or above BalanceLimits::kMaxCost (for the block type's stated count, else for
//     every count up to BalanceLimits::kMaxBlockCount), or a negative or non-finite income per block,
//     is refused whole: logged once per update, and every record keeps its previous parameters. (Cost
//     coefficients that are negative are refused by the remote record.) So no cost reaches a purchase
//     that is not a usable price.
// Main thread only.
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace game::config {
class GameRemoteConfig;
}
namespace game::services {
class AppVersionComparerService;
}

namespace game::economy {

class AllBalanceData;
class LevelBlockBalance;
class NewBlockBalanceData;
struct NewBalanceRemote;

class BalanceProvider : public platform::di::IInitializable {
 public:
  using Deps = platform::di::Deps<config::GameRemoteConfig&, AllBalanceData&, services::AppVersionComparerService&>;
  BalanceProvider(config::GameRemoteConfig& remoteConfig, AllBalanceData& balanceData,
                  services::AppVersionComparerService& versionComparer);
  ~BalanceProvider() override;
  BalanceProvider(const BalanceProvider&) = delete;
  BalanceProvider& operator=(const BalanceProvider&) = delete;

  void Initialize() override;

  double CalculateCost(std::string_view levelId, std::string_view blockId, int blockCount, int maxBlockCount,
                       double finishIncome);
  double CalculateIncome(std::string_view levelId, std::string_view blockId, int blockCount, double finishIncome);
  void SyncBalanceWithRemoteConfig(bool fromServer);

 private:
  // The version rules of the balance apply to applications newer than this.
  static constexpr std::string_view kHouseRulesVersion = "2.5";

  bool NewerThanHouseRules() const;
  // Why the override cannot be given to the record, or empty.
  static std::string OverrideProblem(const NewBlockBalanceData& record, const LevelBlockBalance& block,
                                     const NewBalanceRemote& values);

  config::GameRemoteConfig& remoteConfig_;
  AllBalanceData& balanceData_;
  services::AppVersionComparerService& versionComparer_;
  platform::EventToken updatedToken_;
};

}  // namespace game::economy
