// Remote-configuration input from arbitrary bytes: the backend's value documents, every document of the
// remote tunables record (the same text offered for every key, so each reader and each check sees it),
// the typed readings of scalar fields, the balance overrides applied to a table, and version texts.
// None may crash, hang or throw.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "config/BackendRemoteConfig.h"
#include "config/GameRemoteConfig.h"
#include "config/IRemoteConfigProvider.h"
#include "economy/balance/AllBalanceData.h"
#include "economy/balance/BalanceProvider.h"
#include "economy/balance/NewBlockBalanceData.h"
#include "economy/balance/OldBlockBalanceData.h"
#include "platform/core/Log.h"
#include "platform/sdk/backend/ConfigValue.h"
#include "services/version/AppVersion.h"
#include "services/version/AppVersionComparerService.h"

namespace {

using game::config::RemoteValue;
using game::config::RemoteValueType;

// Answers every key with the input, converted by the backend provider's own conversion.
class EchoProvider : public game::config::IRemoteConfigProvider {
 public:
  explicit EchoProvider(std::string text) : value_(std::move(text)) {}
  platform::tasks::Task<bool> FetchFromServerAsync() override { return platform::tasks::FromResult(false); }
  bool HasKey(std::string_view) override { return true; }
  std::optional<RemoteValue> GetValue(std::string_view, RemoteValueType type) override {
    return game::config::ConvertConfigValue(value_, type);
  }

 private:
  platform::sdk::ConfigValue value_;
};

game::economy::LevelBlockBalance Block(std::string id) {
  game::economy::LevelBlockBalance block(std::move(id));
  block.Add(std::make_unique<game::economy::OldBlockBalanceData>(10.0f, 1.1f, 1.0));
  block.Add(std::make_unique<game::economy::NewBlockBalanceData>(10.0, 1.1, 1.0));
  return block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (platform::log::SetConsoleEnabled(false), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);

  (void)platform::sdk::ParseConfigValues(text);
  (void)game::services::AppVersion::Parse(text);
  (void)game::economy::AllBalanceData::FromJson(text);

  EchoProvider provider(text);
  game::config::GameRemoteConfig config;
  config.Construct(provider);  // no attempts: no fetch
  (void)config.TapData();

  game::economy::AllBalanceData table;
  table.Add(game::economy::LevelBalance("House")).Add(Block("roof"));
  table.SetDefaultBlockBalance(Block(""));
  game::services::AppVersionComparerService versions(config, "2.6");
  game::economy::BalanceProvider balance(config, table, versions);
  balance.Initialize();  // applies whatever overrides the text gave
  for (const char* level : {"House", "House_new", "Other"}) {
    for (int k : {0, 5, 99}) {
      (void)balance.CalculateCost(level, "roof", k, 100, 1.0);
      (void)balance.CalculateIncome(level, "roof", k, 1.0);
    }
  }
  config.UpdateFields(true);
  return 0;
}
