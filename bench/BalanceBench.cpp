// The cost query of a held build button, which asks for the next block's price every frame: a block
// deep into a 1,000-detail block type of the tenth of ten models, under both formulas, with a cost
// coefficient document in place. The first query of a block type builds its table; that is measured
// apart. Applying a parameter document that overrides every block type (each override checked
// against the cost table it would build, for a stated count of 1,000 details or for any count up to
// the balance's limit) is measured too: it runs at start and after the fetch.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "config/GameRemoteConfig.h"
#include "config/IRemoteConfigProvider.h"
#include "economy/balance/AllBalanceData.h"
#include "economy/balance/BalanceProvider.h"
#include "economy/balance/NewBlockBalanceData.h"
#include "economy/balance/OldBlockBalanceData.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/json/Readers.h"
#include "services/version/AppVersionComparerService.h"

namespace {

using game::config::RemoteValue;
using game::config::RemoteValueType;

class FixedProvider : public game::config::IRemoteConfigProvider {
 public:
  std::map<std::string, std::string, std::less<>> values;
  platform::tasks::Task<bool> FetchFromServerAsync() override { return platform::tasks::FromResult(false); }
  bool HasKey(std::string_view key) override { return values.find(key) != values.end(); }
  std::optional<RemoteValue> GetValue(std::string_view key, RemoteValueType type) override {
    if (type != RemoteValueType::String) return std::nullopt;
    return RemoteValue(values.find(key)->second);
  }
};

struct Game {
  explicit Game(const char* balanceId, int statedCount = 0) {
    platform::log::SetConsoleEnabled(false);
    for (int model = 0; model < 10; ++model) {
      auto& level = table.Add(game::economy::LevelBalance("Model" + std::to_string(model)));
      for (int block = 0; block < 10; ++block) {
        game::economy::LevelBlockBalance b("block" + std::to_string(block));
        b.SetBlockCount(statedCount);
        b.Add(std::make_unique<game::economy::OldBlockBalanceData>(5.0f, 1.01f, 1.0));
        b.Add(std::make_unique<game::economy::NewBlockBalanceData>(5.0, 1.02, 1.0));
        level.Add(std::move(b));
      }
    }
    const auto text = platform::core::ReadTextFile(platform::core::ContentFolder() / "Common/GameRemoteSO.json");
    if (!text || !platform::json::ReadExact(*text, config)) throw std::runtime_error("no remote defaults");
    config.requeryAttemptsCount = 0;
    std::string coefficients = R"({"value": [)";
    for (int model = 0; model < 10; ++model) {
      coefficients += (model ? ", " : "") + std::string(R"({"modelName": "Model)") + std::to_string(model) +
                      R"(", "costCoefficient": 1.25})";
    }
    coefficients += "]}";
    provider.values = {{"balance_id", balanceId}, {"income_coeff", coefficients}, {"income_coeff_new", coefficients}};
    config.Construct(provider);
    versions = std::make_unique<game::services::AppVersionComparerService>(config, "1.0.0");
    balance = std::make_unique<game::economy::BalanceProvider>(config, table, *versions);
    balance->Initialize();
  }
  game::economy::AllBalanceData table;
  FixedProvider provider;
  game::config::GameRemoteConfig config;
  std::unique_ptr<game::services::AppVersionComparerService> versions;
  std::unique_ptr<game::economy::BalanceProvider> balance;
};

void CostDeepIntoTheBlockType(benchmark::State& state, const char* balanceId) {
  Game game(balanceId);
  const std::string level = "Model9";
  const std::string block = "block9";
  benchmark::DoNotOptimize(game.balance->CalculateCost(level, block, 0, 1000, 1.0));  // builds the table
  int k = 900;
  for (auto _ : state) {
    benchmark::DoNotOptimize(game.balance->CalculateCost(level, block, k, 1000, 1.0));
    k = k == 999 ? 900 : k + 1;
  }
}

void BM_CostNewBalance(benchmark::State& state) { CostDeepIntoTheBlockType(state, "balance_new"); }
void BM_CostOldBalance(benchmark::State& state) { CostDeepIntoTheBlockType(state, "balance_old"); }

void BM_FirstQueryBuildsTheTable(benchmark::State& state) {
  for (auto _ : state) {
    game::economy::NewBlockBalanceData record(5.0, 1.02, 1.0);
    std::string failure;
    benchmark::DoNotOptimize(record.GetCost(900, 1000, failure));
  }
}

// Every block type of the ten models overridden (records whose tables are not built yet).
void ApplyOverrides(benchmark::State& state, int statedCount) {
  Game game("balance_new", statedCount);
  std::string document = R"({"value": [)";
  for (int model = 0; model < 10; ++model) {
    document += (model ? ", " : "") + std::string(R"({"LevelId": "Model)") + std::to_string(model) +
                R"(", "BlockBalanceRemoteArray": [)";
    for (int block = 0; block < 10; ++block)
      document += (block ? ", " : "") + std::string(R"({"BlockId": "block)") + std::to_string(block) +
                  R"(", "BalanceId": "balance_new", "a": 6, "b": 1.03, "incomeValue": 2})";
    document += "]}";
  }
  document += "]}";
  game.provider.values["balance_new_parameters"] = document;
  game.config.UpdateFields(true);
  for (auto _ : state) game.balance->SyncBalanceWithRemoteConfig(true);
}

void BM_ApplyOverridesOfStatedCounts(benchmark::State& state) { ApplyOverrides(state, 1000); }
void BM_ApplyOverridesOfAnyCount(benchmark::State& state) { ApplyOverrides(state, 0); }

BENCHMARK(BM_ApplyOverridesOfStatedCounts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApplyOverridesOfAnyCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CostNewBalance);
BENCHMARK(BM_CostOldBalance);
BENCHMARK(BM_FirstQueryBuildsTheTable);

}  // namespace
